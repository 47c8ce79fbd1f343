#include "viewer_loop.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "common/line_intake.h"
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

enum class Outcome { Continue, Pick, Cancel };

constexpr int NOTHING_PICKED = 5;  // Enter with no line selected

INT16 Coordinate(int value) {
    return static_cast<INT16>(std::clamp<int>(value, INT16_MIN, INT16_MAX));
}

// The find or go-to field at the window's foot while it is open.
struct Field {
    enum class Kind { Find, GoTo };
    Kind kind;
    std::string text;
    std::string message;  // what came of the last Enter
};

std::string Prompt(Field::Kind kind) {
    return kind == Field::Kind::Find ? "Find: " : "Go to line: ";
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
          loading_(input, form_),
          inputName_(std::move(inputName)),
          mode_(options.multiSelect) {
        if (screen_.MadeSize() != FIRST_WINDOW_SIZE)
            form_.Resize(Coordinate(screen_.MadeSize().width), Coordinate(screen_.MadeSize().height));
    }

    int Run(std::FILE* out) {
        for (;;) {
            driver::StopIfAsked();
            const bool busy = !loading_.Done() || search_;
            const milliseconds wait = busy ? milliseconds{0} : buttonHeld_ || titleDue_ ? SHORT_WAIT : IDLE_WAIT;
            for (std::optional<ViewerInput> input = screen_.NextInput(wait); input;
                 input = screen_.NextInput(milliseconds{0})) {
                form_.AdvanceClockTo(input->time);
                const Outcome outcome = Handle(*input);
                if (outcome == Outcome::Cancel) return 1;
                if (outcome == Outcome::Pick) return Pick(out);
                titleDue_ = true;
            }
            form_.AdvanceClockTo(screen_.Now());
            if (!loading_.Done()) Load();
            if (search_) StepFind();
            form_.ShowStrip(CurrentStrip());
            form_.ShowStatusRow(StatusRow(inputName_, form_.Status(), Progress(),
                                          search_ ? std::optional<double>(search_->Share()) : std::nullopt));
            form_.ShowProgressRoom(!loading_.Done());
            form_.Paint();
            form_.ForgetEvents();
            // Input, loading and timer ticks all end in painting, so what changed shows in the pixels.
            if (screen_.Show(Progress())) titleDue_ = true;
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
        if (ctrl && key == VK_F) return Open(Field::Kind::Find);
        if (ctrl && key == VK_G) return Open(Field::Kind::GoTo);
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
        if (key == VK_ESCAPE) return Outcome::Cancel;
        if (IsControlKey(key)) form_.PressKey(static_cast<INT16>(key));
        return Outcome::Continue;
    }

    // A key while a field is open: it takes Enter, Escape and Backspace and
    // the typing; the caret and page keys still move the list.
    Outcome FieldKey(int key) {
        switch (key) {
            case VK_ESCAPE:
                // The first Escape stops a find under way, the next closes the field.
                if (search_) {
                    search_.reset();
                    field_->message = "find stopped";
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
        matcher_ = std::make_unique<driver::LineMatcher>(findText_);
        search_.emplace(form_.Search(from, *matcher_, direction));
        if (!field_) field_ = Field{Field::Kind::Find, findText_, ""};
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
                                                       : "no line contains \"" + findText_ + "\"";
        if (found.line) {
            form_.GoToLine(*found.line);
            form_.ShowMatch(*found.line, *matcher_);
        }
        if (field_ && field_->kind == Field::Kind::Find) field_->message = message;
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
            Strip strip{Strip::Kind::Field, Prompt(field_->kind) + field_->text, field_->message, ""};
            if (search_) strip.progress = "looking: " + FindShare() + " %";
            return strip;
        }
        const std::string notice = loading_.Notice();
        if (!notice.empty()) return Strip{Strip::Kind::Notice, notice, "", ""};
        return std::nullopt;
    }

    // The share of the list the find under way has looked at, in whole per cent.
    std::string FindShare() const { return std::to_string(static_cast<int>(search_->Share() * 100)); }

    void HoldModifiers(bool shift, bool ctrl) {
        form_.SetKeyHeld(VK_SHIFT, shift);
        form_.SetKeyHeld(VK_CONTROL, ctrl);
    }

    void Load() {
        loading_.Step(LOAD_BUDGET);
        titleDue_ = true;  // ListCount grew, whether or not the new lines are in view
        if (loading_.Done()) {
            loading_.Report(stderr);
            titleShown_ = 0;  // the final count at once
        }
    }

    std::optional<LoadProgress> Progress() const {
        return loading_.Done() ? std::nullopt : std::optional<LoadProgress>(loading_.Progress());
    }

    void UpdateTitle() {
        const std::uint32_t now = screen_.Now();
        if (titleShown_ != 0 && now - titleShown_ < TITLE_INTERVAL) return;
        screen_.SetTitle(StatusTitle(inputName_, form_.Status(), Progress(), loading_.Notice()));
        titleShown_ = std::max<std::uint32_t>(now, 1);
        titleDue_ = false;
    }

    int Pick(std::FILE* out) {
        // The caret line is not picked unless it is selected: a script tells nothing picked by the status.
        if (form_.Status().selected == 0) {
            std::fputs("klova-view: no line is selected: nothing printed\n", stderr);
            return NOTHING_PICKED;
        }
        switch (form_.WriteSelected(out)) {
            case driver::LinesWritten::All:
                break;
            case driver::LinesWritten::OutputRefused:
                std::fputs("klova-view: cannot write the selected lines\n", stderr);
                return 1;
            case driver::LinesWritten::ListUnreadable:
                std::fputs("klova-view: cannot read the selected lines from the list file\n", stderr);
                return 1;
        }
        // The pick is made, but from a list that lacks lines of the input: still loading, or refused.
        return loading_.Done() && loading_.Complete() ? 0 : common::NOT_ALL_LOADED;
    }

    ViewerForm form_;
    Screen screen_;
    LineLoading loading_;
    std::string inputName_;
    MultiSelectMode mode_;
    std::optional<Field> field_;
    std::string findText_;             // the text last looked for
    std::unique_ptr<driver::LineMatcher> matcher_;  // of the find under way or the last
    std::optional<driver::LineSearch> search_;      // the find under way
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
