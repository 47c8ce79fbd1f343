#include "viewer_loop.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

#include "clipboard.h"
#include "common/line_intake.h"
#include "common/line_pieces.h"
#include "common/process_memory.h"
#include "driver/pattern_matcher.h"
#include "driver/stop_signals.h"
#include "key_codes.h"
#include "line_loading.h"
#include "screen.h"
#include "status_title.h"
#include "viewer_form.h"

namespace view {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds LOAD_BUDGET{20};
constexpr milliseconds FIND_BUDGET{20};  // of a find's scan between looks at the input
constexpr std::uint32_t TITLE_INTERVAL = 150;  // milliseconds between title updates at most
constexpr milliseconds IDLE_WAIT{100};         // nothing changes but by an event
constexpr milliseconds SHORT_WAIT{10};         // timers run while the button is held, or a title is due
constexpr int LINES_PER_WHEEL_STEP = 3;
constexpr std::size_t MAX_FIELD_BYTES = 200;
constexpr std::size_t MAX_LINE_DIGITS = 10;  // more than any list has, few enough that the field's message shows
constexpr LONG FILTER_LINES_PER_STEP = 5000;  // between looks at the clock
// More than this is not put on the clipboard.
constexpr std::size_t MAX_COPY_BYTES = 64 << 20;

enum class Outcome { Continue, Pick, Cancel };

constexpr int NOTHING_PICKED = 5;  // Enter with no line selected

// Input with which the user can take the view away from the end.
bool MovesTheView(ViewerInput::Kind kind) {
    return kind == ViewerInput::Kind::KeyDown || kind == ViewerInput::Kind::Press ||
           kind == ViewerInput::Kind::Move || kind == ViewerInput::Kind::Wheel;
}

INT16 Coordinate(int value) {
    return static_cast<INT16>(std::clamp<int>(value, INT16_MIN, INT16_MAX));
}

// The find or go-to field at the window's foot while it is open.
struct Field {
    enum class Kind { Find, GoTo, Filter };
    Kind kind;
    std::string text;
    std::string message;  // what came of the last Enter
};

std::string Prompt(Field::Kind kind, bool pattern) {
    switch (kind) {
        case Field::Kind::Find:
            return pattern ? "Find pattern: " : "Find: ";
        case Field::Kind::Filter:
            return pattern ? "Filter pattern: " : "Filter: ";
        case Field::Kind::GoTo:
            break;
    }
    return "Go to line: ";
}

std::string Seconds(std::chrono::steady_clock::time_point since) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s",
                  std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count());
    return text;
}

// The text without its last character, which may be several bytes of UTF-8.
void RemoveLastCharacter(std::string& text) {
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((byte & 0xC0) != 0x80) return;
    }
}

class ViewerLoop {
public:
    ViewerLoop(const ViewOptions& options, common::InputLines& input, std::string inputName)
        // The form first: options it refuses are told before a window opens.
        : form_(options, FIRST_WINDOW_SIZE.width, FIRST_WINDOW_SIZE.height),
          screen_(form_, "klova-view", options.window),
          loading_(input, form_, options.pieces),
          input_(input),
          pieces_(options.pieces),
          inputName_(std::move(inputName)),
          mode_(options.multiSelect),
          pattern_(options.regex),
          following_(options.follow),
          findAtStart_(options.find),
          filterAtStart_(options.filter),
          reportScreens_(std::getenv("KLOVA_VIEW_REPORT_SCREENS") != nullptr) {
        if (screen_.MadeSize() != FIRST_WINDOW_SIZE)
            form_.Resize(Coordinate(screen_.MadeSize().width), Coordinate(screen_.MadeSize().height));
        if (following_) input.Follow();
    }

    int Run(std::FILE* out) {
        for (;;) {
            driver::StopIfAsked();
            const bool busy = (!loading_.Done() && !loading_.CaughtUp()) || filtering_ || search_;
            const milliseconds wait = busy ? milliseconds{0} : buttonHeld_ || titleDue_ ? SHORT_WAIT : IDLE_WAIT;
            for (std::optional<ViewerInput> input = screen_.NextInput(wait); input;
                 input = screen_.NextInput(milliseconds{0})) {
                form_.AdvanceClockTo(input->time);
                const Outcome outcome = Handle(*input);
                if (outcome == Outcome::Cancel) return 1;
                if (outcome == Outcome::Pick) return Pick(out);
                titleDue_ = true;
                // Following, the view stays at the end unless the user took it away.
                if (MovesTheView(input->kind)) keepAtEnd_ = form_.ShowsLastLine();
            }
            form_.AdvanceClockTo(screen_.Now());
            if (!loading_.Done()) Load();
            if (search_) StepFind();
            if (filtering_) Filter();
            form_.ShowStrip(CurrentStrip());
            form_.ShowStatusRow(StatusRow(inputName_, form_.Status(), Progress(),
                                          search_ ? std::optional<double>(search_->Share()) : std::nullopt,
                                          FilterShown()));
            form_.ShowProgressRoom(Progress().has_value());
            form_.Paint();
            // A resize fits the rows at the paint, and the end may have moved out of view.
            if (following_ && keepAtEnd_ && form_.Shown() == ViewerForm::List::Input && !form_.ShowsLastLine()) {
                form_.ShowLastLine();
                form_.Paint();
            }
            form_.ForgetEvents();
            // Input, loading and timer ticks all end in painting, so what changed shows in the pixels.
            if (screen_.Show(Progress())) {
                titleDue_ = true;
                if (reportScreens_) ReportScreen();
            }
            if (titleDue_) UpdateTitle();
        }
    }

private:
    Outcome Handle(const ViewerInput& input) {
        switch (input.kind) {
            case ViewerInput::Kind::Close:
                return Outcome::Cancel;
            case ViewerInput::Kind::KeyDown:
                HoldModifiers(input.shift, input.ctrl);
                return Key(input.key, input.shift, input.ctrl);
            case ViewerInput::Kind::KeyUp:
                HoldModifiers(input.shift, input.ctrl);
                break;
            case ViewerInput::Kind::Text:
                Type(input.text);
                break;
            case ViewerInput::Kind::Press:
                if (PicksByDoubleClick(input)) return Outcome::Pick;
                pressedLine_ = form_.LineAt(Coordinate(input.x), Coordinate(input.y));
                buttonHeld_ = true;
                form_.PressButton(Coordinate(input.x), Coordinate(input.y));
                break;
            case ViewerInput::Kind::Move:
                form_.MovePointer(Coordinate(input.x), Coordinate(input.y));
                break;
            case ViewerInput::Kind::Release:
                buttonHeld_ = false;
                form_.ReleaseButton(Coordinate(input.x), Coordinate(input.y));
                break;
            case ViewerInput::Kind::Wheel:
                form_.ScrollLines(input.steps * LINES_PER_WHEEL_STEP);
                break;
            case ViewerInput::Kind::Resize:
                form_.Resize(Coordinate(input.x), Coordinate(input.y));
                break;
            case ViewerInput::Kind::FocusLost:
                HoldModifiers(false, false);
                break;
            case ViewerInput::Kind::Other:
                break;
        }
        return Outcome::Continue;
    }

    Outcome Key(int key, bool shift, bool ctrl) {
        message_.clear();
        if (ctrl && key == VK_F) return Open(Field::Kind::Find);
        if (ctrl && key == VK_G) return Open(Field::Kind::GoTo);
        if (ctrl && key == VK_L) return Open(Field::Kind::Filter);
        if (ctrl && key == VK_C) {
            Copy();
            return Outcome::Continue;
        }
        if (ctrl && key == VK_R) {
            // Plain text or pattern: for the field open and the looks after.
            if (field_ && field_->kind != Field::Kind::GoTo) {
                pattern_ = !pattern_;
                field_->message.clear();
            }
            return Outcome::Continue;
        }
        if (ctrl && key == VK_A) {
            if (mode_ != MultiSelectMode::None) form_.SelectAll();
            return Outcome::Continue;
        }
        if (key == VK_F3) {
            if (findText_.empty()) return Open(Field::Kind::Find);
            FindAgain(shift ? driver::FindDirection::Backward : driver::FindDirection::Forward);
            return Outcome::Continue;
        }
        if (field_) return FieldKey(key);
        if (key == VK_RETURN) return Outcome::Pick;
        if (key == VK_ESCAPE && form_.Shown() == ViewerForm::List::Filter) {
            ShowInputList();
            return Outcome::Continue;
        }
        if (key == VK_ESCAPE) return Outcome::Cancel;
        if (IsControlKey(key)) form_.PressKey(static_cast<INT16>(key));
        return Outcome::Continue;
    }

    // A key while a field is open: it takes Enter, Escape and Backspace and
    // the typing; the caret and page keys still move the list.
    Outcome FieldKey(int key) {
        switch (key) {
            case VK_ESCAPE:
                // The first Escape stops a find or a filter under way, the next closes the field.
                if (search_) {
                    StopFind();
                    field_->message = "find stopped";
                } else if (filtering_) {
                    filtering_ = false;
                    const long matched = form_.Filter().Matched();
                    field_->message = "filter stopped: " + common::Grouped(matched) +
                                      (matched == 1 ? " line matches" : " lines match") + " so far";
                } else {
                    field_.reset();
                }
                break;
            case VK_RETURN:
                Enter();
                break;
            case VK_BACK:
                RemoveLastCharacter(field_->text);
                field_->message.clear();
                break;
            case VK_SPACE:
                break;  // typed, as text
            default:
                if (IsControlKey(key)) form_.PressKey(static_cast<INT16>(key));
                break;
        }
        return Outcome::Continue;
    }

    // An empty field, unless one of the kind is open already.
    Outcome Open(Field::Kind kind) {
        if (!field_ || field_->kind != kind) field_ = Field{kind, "", ""};
        return Outcome::Continue;
    }

    // Typed text goes into the open field; with none open, a slash opens the
    // find field (by its text, on whatever key a keyboard has it).
    void Type(const std::string& typed) {
        if (!field_) {
            if (typed == "/") Open(Field::Kind::Find);
            if (typed == "&") Open(Field::Kind::Filter);
            return;
        }
        if (field_->kind == Field::Kind::GoTo &&
            !std::all_of(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return;
        const std::size_t most = field_->kind == Field::Kind::GoTo ? MAX_LINE_DIGITS : MAX_FIELD_BYTES;
        if (field_->text.size() + typed.size() > most) return;
        field_->text += typed;
        field_->message.clear();
    }

    void Enter() {
        if (field_->kind == Field::Kind::GoTo) return GoTo();
        if (field_->text.empty()) return;
        if (field_->kind == Field::Kind::Filter) return StartFilter(field_->text);
        // A new text is looked for from the caret line itself, the same text again from the next line on.
        const bool again = field_->text == findText_ && foundOnce_;
        findText_ = field_->text;
        const LONG caret = form_.ListIndex();
        Find(again ? caret + 1 : caret, driver::FindDirection::Forward);
    }

    void FindAgain(driver::FindDirection direction) {
        const LONG caret = form_.ListIndex();
        Find(direction == driver::FindDirection::Forward ? caret + 1 : caret - 1, direction);
    }

    // Starts a find, which the loop runs in steps between the input.
    void Find(LONG from, driver::FindDirection direction) {
        if (!field_) field_ = Field{Field::Kind::Find, findText_, ""};
        driver::PatternMatcherMade made = driver::MakeLineMatcher(findText_, pattern_);
        if (!made.matcher) {
            search_.reset();
            foundOnce_ = false;
            if (field_->kind == Field::Kind::Find) field_->message = "bad pattern: " + made.error;
            return;
        }
        matcher_ = std::move(made.matcher);
        search_.emplace(form_.Search(from, *matcher_, direction));
        if (field_->kind == Field::Kind::Find) field_->message.clear();
    }

    void StepFind() {
        if (!search_->Step(FIND_BUDGET)) return;
        const driver::FoundLine found = search_->Result();
        search_.reset();
        titleDue_ = true;
        titleShown_ = 0;  // where the find went, at once
        foundOnce_ = found.line.has_value();
        const std::string message = found.line         ? ""
                                    : found.unreadable ? "the list file cannot be read"
                                    : pattern_         ? "no line matches \"" + findText_ + "\""
                                                       : "no line contains \"" + findText_ + "\"";
        if (found.line) {
            form_.GoToLine(*found.line);
            form_.ShowMatch(*found.line, *matcher_);
        }
        if (field_ && field_->kind == Field::Kind::Find) field_->message = message;
        if (findAtStartBegan_) {
            ReportFindAtStart();
            if (filterAtStart_) ActAtStart();
        }
    }

    void ReportFindAtStart() {
        std::fprintf(stderr, "klova-view: find %s in %s\n", foundOnce_ ? "found a line" : "found no line",
                     Seconds(*std::exchange(findAtStartBegan_, std::nullopt)).c_str());
    }

    // The find under way given up: a stop, or another list to be shown.
    void StopFind() {
        search_.reset();
        findAtStartBegan_.reset();
    }

    // The filter's matches fill their list a step at a time, shown as they come.
    void StartFilter(const std::string& text) {
        driver::PatternMatcherMade made = driver::MakeLineMatcher(text, pattern_);
        if (!made.matcher) {
            field_->message = "bad pattern: " + made.error;
            return;
        }
        StopFind();
        form_.StartFilter(std::move(made.matcher));
        form_.Show(ViewerForm::List::Filter);
        filterText_ = text;
        filtering_ = true;
        filterStart_ = std::chrono::steady_clock::now();
        Filter();
    }

    void Filter() {
        driver::LineFilter& filter = form_.Filter();
        const auto until = std::chrono::steady_clock::now() + LOAD_BUDGET;
        while (filter.Step(FILTER_LINES_PER_STEP) && std::chrono::steady_clock::now() < until) {
        }
        titleDue_ = true;
        const std::string matched = common::Grouped(filter.Matched()) + (filter.Matched() == 1 ? " line" : " lines");
        std::string message;
        if (!filter.Done()) {
            message = matched + " so far, " +
                      std::to_string(static_cast<long long>(filter.Looked()) * 100 / filter.Lines()) + "% looked at";
        } else {
            filtering_ = false;
            message = filter.Unreadable()  ? "the list file cannot be read"
                      : filter.Refusal()   ? matched + ", then " + form_.RefusalText(filter.Refusal())
                      : filter.Matched()   ? matched + " match; Escape shows every line"
                                           : "no line matches";
            std::fprintf(stderr, "klova-view: filter of %ld lines in %s, peak memory %ld KiB\n", filter.Matched(),
                         Seconds(filterStart_).c_str(), common::PeakResidentKiB());
        }
        if (field_ && field_->kind == Field::Kind::Filter) field_->message = message;
    }

    // Back from the filter's list, the caret on the line it was on there.
    void ShowInputList() {
        const std::optional<LONG> line = form_.InputLineOf(form_.ListIndex());
        StopFind();
        form_.Show(ViewerForm::List::Input);
        if (line) form_.GoToLine(*line);
    }

    void Copy() {
        std::string text;
        bool tooMany = false;
        long lines = 0;
        const driver::SelectedTexts read = ReadPicked([&](std::string_view line) {
            tooMany = text.size() + line.size() + 1 > MAX_COPY_BYTES;
            if (tooMany) return false;
            text.append(line).push_back('\n');
            ++lines;
            return true;
        });
        if (tooMany)
            message_ = "not copied: the selected lines are over " + common::Grouped(MAX_COPY_BYTES >> 20) + " MB";
        else if (read == driver::SelectedTexts::ListUnreadable)
            message_ = "not copied: the list file cannot be read";
        else if (!CopyToClipboard(text))
            message_ = "not copied: the clipboard refused the lines";
        else
            message_ = common::Grouped(lines) + (lines == 1 ? " line" : " lines") + " copied";
    }

    // The picked lines as the input has them: a piece as its line's own
    // bytes, once for the pieces of a line selected together.
    driver::SelectedTexts ReadPicked(const std::function<bool(std::string_view)>& take) {
        if (!pieces_) return form_.ReadPicked(take);
        const common::InputReader read = [this](long long position, std::size_t count, std::string& out) {
            return input_.ReadAt(position, count, out);
        };
        std::optional<long long> last;  // the line of the piece before
        return form_.ReadPicked([&](std::string_view text) {
            const std::optional<common::PieceOrigin> origin = common::PieceOriginOf(text);
            if (origin && origin->position == last) return true;
            const std::optional<std::string> original =
                origin ? common::OriginalOf(text, common::PIECE_BYTES, read) : std::nullopt;
            last = original ? std::optional<long long>(origin->position) : std::nullopt;
            return take(original ? std::string_view(*original) : text);
        });
    }

    // What the command line asked for once the lines are in.
    void ActAtStart() {
        if (findAtStart_) {
            findText_ = *std::exchange(findAtStart_, std::nullopt);
            findAtStartBegan_ = std::chrono::steady_clock::now();
            Find(0, driver::FindDirection::Forward);
            // Told when it ends, and the filter after it, on the list it went to.
            if (search_) return;
            ReportFindAtStart();
        }
        if (filterAtStart_) {
            field_ = Field{Field::Kind::Filter, *filterAtStart_, ""};
            StartFilter(*std::exchange(filterAtStart_, std::nullopt));
        }
    }

    void GoTo() {
        const LONG count = form_.ListCount();
        const std::string& digits = field_->text;
        if (digits.empty()) return;
        // Counted from 1, as people count lines.
        const long long number = std::stoll(digits);
        if (number < 1 || number > count) {
            field_->message = count == 0 ? "no line " + digits + ": the list has no lines"
                                         : "no line " + digits + ": the lines are 1 to " + common::Grouped(count);
            return;
        }
        form_.GoToLine(static_cast<LONG>(number - 1));
        field_.reset();
    }

    // Both presses of a double click on one line, with no Shift or Ctrl,
    // pick it; elsewhere (a scroll bar's arrow) the second press is a press.
    bool PicksByDoubleClick(const ViewerInput& press) {
        if (press.clicks < 2 || press.shift || press.ctrl) return false;
        const std::optional<LONG> line = form_.LineAt(Coordinate(press.x), Coordinate(press.y));
        if (!line || line != pressedLine_) return false;
        // The first click made it the caret line; in Simple mode it may have taken its mark away.
        form_.SelectLine(*line);
        return true;
    }

    std::optional<Strip> CurrentStrip() const {
        if (field_) {
            Strip strip{Strip::Kind::Field, Prompt(field_->kind, pattern_) + field_->text, field_->message, ""};
            if (search_) strip.progress = "looking: " + FindShare() + " %";
            return strip;
        }
        if (!message_.empty()) return Strip{Strip::Kind::Notice, message_, "", ""};
        const std::string notice = loading_.Notice();
        if (!notice.empty()) return Strip{Strip::Kind::Notice, notice, "", ""};
        return std::nullopt;
    }

    // The filter whose matches are shown, for the status row.
    std::optional<FilterStatus> FilterShown() {
        if (form_.Shown() != ViewerForm::List::Filter) return std::nullopt;
        const driver::LineFilter& filter = form_.Filter();
        FilterStatus status{filterText_, std::nullopt};
        if (filtering_ && filter.Lines() > 0)
            status.share = static_cast<double>(filter.Looked()) / static_cast<double>(filter.Lines());
        return status;
    }

    // The share of the list the find under way has looked at, in whole per cent.
    std::string FindShare() const { return std::to_string(static_cast<int>(search_->Share() * 100)); }

    void HoldModifiers(bool shift, bool ctrl) {
        form_.SetKeyHeld(VK_SHIFT, shift);
        form_.SetKeyHeld(VK_CONTROL, ctrl);
    }

    void Load() {
        const bool reached = loading_.ReachedTheEnd();
        const LONG before = form_.ListCount();
        loading_.Step(LOAD_BUDGET);
        if (form_.ListCount() == before && !loading_.Done() && loading_.ReachedTheEnd() == reached) return;
        titleDue_ = true;  // ListCount grew, whether or not the new lines are in view
        if (following_ && keepAtEnd_ && form_.Shown() == ViewerForm::List::Input) form_.ShowLastLine();
        if (loading_.ReachedTheEnd() && !reached) {
            loading_.Report(stderr);
            titleShown_ = 0;  // the final count at once
            ActAtStart();
        }
    }

    std::optional<LoadProgress> Progress() const {
        if (loading_.ReachedTheEnd()) return std::nullopt;
        return loading_.Progress();
    }

    void UpdateTitle() {
        const std::uint32_t now = screen_.Now();
        if (titleShown_ != 0 && now - titleShown_ < TITLE_INTERVAL) return;
        const std::string shown = form_.Shown() == ViewerForm::List::Filter ? inputName_ + "  filter" : inputName_;
        screen_.SetTitle(StatusTitle(shown, form_.Status(), Progress(), loading_.Notice()));
        titleShown_ = std::max<std::uint32_t>(now, 1);
        titleDue_ = false;
    }

    // For a benchmark, which cannot see when a screen is drawn: each drawn
    // screen's place in the list, at once (no selected count, which would
    // read every block).
    void ReportScreen() const {
        std::fprintf(stderr, "klova-view: shown: ListCount %ld ListIndex %ld TopIndex %ld%s\n",
                     static_cast<long>(form_.ListCount()), static_cast<long>(form_.ListIndex()),
                     static_cast<long>(form_.TopIndex()), loading_.Done() ? "" : " loading");
        std::fflush(stderr);
    }

    int Pick(std::FILE* out) {
        // The caret line is not picked unless it is selected: a script tells nothing picked by the status.
        if (form_.Status().selected == 0) {
            std::fputs("klova-view: no line is selected: nothing printed\n", stderr);
            return NOTHING_PICKED;
        }
        const driver::SelectedTexts read = ReadPicked([out](std::string_view text) {
            return std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fputc('\n', out) != EOF;
        });
        const bool flushed = std::fflush(out) == 0;
        if (read == driver::SelectedTexts::ListUnreadable) {
            std::fputs("klova-view: cannot read the selected lines from the list file\n", stderr);
            return 1;
        }
        if (read != driver::SelectedTexts::All || !flushed) {
            std::fputs("klova-view: cannot write the selected lines\n", stderr);
            return 1;
        }
        // The pick is made, but from a list that lacks lines of the input: still loading, or refused.
        return loading_.Done() && loading_.Complete() ? 0 : common::NOT_ALL_LOADED;
    }

    ViewerForm form_;
    Screen screen_;
    LineLoading loading_;
    common::InputLines& input_;
    bool pieces_;
    std::string inputName_;
    MultiSelectMode mode_;
    bool pattern_;  // texts looked for are regular expressions
    bool following_;
    bool keepAtEnd_ = true;  // following: the view shows the last line
    std::optional<std::string> findAtStart_;
    std::optional<std::string> filterAtStart_;
    bool filtering_ = false;
    std::chrono::steady_clock::time_point filterStart_;
    std::string filterText_;  // of the filter started last
    std::string message_;  // what came of the last key with no field for it (Ctrl+C)
    bool reportScreens_;  // KLOVA_VIEW_REPORT_SCREENS is set
    std::optional<Field> field_;
    std::string findText_;             // the text last looked for
    std::unique_ptr<driver::LineMatcher> matcher_;  // of the find under way or the last
    std::optional<driver::LineSearch> search_;      // the find under way
    // The find the command line asked for, under way since then.
    std::optional<std::chrono::steady_clock::time_point> findAtStartBegan_;
    bool foundOnce_ = false;           // the last look found a line
    std::optional<LONG> pressedLine_;  // the line under the last press
    bool buttonHeld_ = false;
    bool titleDue_ = true;
    std::uint32_t titleShown_ = 0;  // when the title was last set; 0 for not yet or at once
};

}  // namespace

int RunViewer(const ViewOptions& options, common::InputLines& input, std::FILE* out) {
    ViewerLoop loop(options, input, InputName(options.files));
    return loop.Run(out);
}

}  // namespace view
