#include "viewer_loop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "common/line_intake.h"
#include "driver/stop_signals.h"
#include "key_codes.h"
#include "line_loading.h"
#include "screen.h"
#include "status_title.h"
#include "viewer_form.h"

namespace view {
namespace {

constexpr int START_WIDTH = 640;
constexpr int START_HEIGHT = 480;
constexpr std::chrono::milliseconds LOAD_BUDGET{20};
constexpr Uint32 TITLE_INTERVAL = 150;  // milliseconds between title updates at most
constexpr Uint32 IDLE_WAIT = 100;       // nothing changes but by an event
constexpr Uint32 SHORT_WAIT = 10;       // timers run while the button is held, or a title is due
constexpr int LINES_PER_WHEEL_STEP = 3;
constexpr std::size_t MAX_FIELD_BYTES = 200;
constexpr Uint32 POLL_SLICE = 5;  // milliseconds slept between looks for an event

// An event within wait milliseconds, by looking and sleeping. SDL's own wait
// wakes itself through a second connection to the display; when the window
// goes, that connection's last message can reach the X server after the
// window's end, and the display library then ends the program with status 1
// whatever the viewer did. Looking keeps to one connection.
bool WaitForEvent(SDL_Event& event, Uint32 wait) {
    const Uint32 start = SDL_GetTicks();
    while (SDL_PollEvent(&event) == 0) {
        if (SDL_GetTicks() - start >= wait) return false;
        SDL_Delay(POLL_SLICE);
    }
    return true;
}

enum class Outcome { Continue, Pick, Cancel };

INT16 Coordinate(Sint32 value) {
    return static_cast<INT16>(std::clamp<Sint32>(value, INT16_MIN, INT16_MAX));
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
        : form_(options, START_WIDTH, START_HEIGHT),
          screen_("klova-view", START_WIDTH, START_HEIGHT),
          loading_(input, form_),
          inputName_(std::move(inputName)),
          mode_(options.multiSelect) {}

    int Run(std::FILE* out) {
        for (;;) {
            driver::StopIfAsked();
            SDL_Event event;
            const bool busy = !loading_.Done();
            const Uint32 wait = buttonHeld_ || titleDue_ ? SHORT_WAIT : IDLE_WAIT;
            bool got = busy ? SDL_PollEvent(&event) != 0 : WaitForEvent(event, wait);
            for (; got; got = SDL_PollEvent(&event) != 0) {
                form_.AdvanceClockTo(event.common.timestamp);
                const Outcome outcome = Handle(event);
                if (outcome == Outcome::Cancel) return 1;
                if (outcome == Outcome::Pick) return Pick(out);
                titleDue_ = true;
            }
            form_.AdvanceClockTo(SDL_GetTicks());
            if (busy) Load();
            form_.ShowStrip(CurrentStrip());
            form_.Paint();
            form_.ForgetEvents();
            // Input, loading and timer ticks all end in painting, so what changed shows in the pixels.
            if (screen_.Show(form_.Pixels(), Progress())) titleDue_ = true;
            if (titleDue_) UpdateTitle();
        }
    }

private:
    Outcome Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                return Outcome::Cancel;
            case SDL_KEYDOWN:
                HoldModifiers(event.key.keysym.mod);
                return Key(event.key.keysym.sym, event.key.keysym.mod);
            case SDL_KEYUP:
                HoldModifiers(event.key.keysym.mod);
                break;
            case SDL_TEXTINPUT:
                Type(event.text.text);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                if (PicksByDoubleClick(event.button)) return Outcome::Pick;
                pressedLine_ = form_.LineAt(Coordinate(event.button.x), Coordinate(event.button.y));
                buttonHeld_ = true;
                form_.PressButton(Coordinate(event.button.x), Coordinate(event.button.y));
                break;
            case SDL_MOUSEMOTION:
                form_.MovePointer(Coordinate(event.motion.x), Coordinate(event.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                buttonHeld_ = false;
                form_.ReleaseButton(Coordinate(event.button.x), Coordinate(event.button.y));
                break;
            case SDL_MOUSEWHEEL: {
                const int steps = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? event.wheel.y : -event.wheel.y;
                form_.ScrollLines(steps * LINES_PER_WHEEL_STEP);
                break;
            }
            case SDL_WINDOWEVENT:
                Window(event.window);
                break;
            default:
                break;
        }
        return Outcome::Continue;
    }

    Outcome Key(SDL_Keycode key, Uint16 modifiers) {
        const bool ctrl = (modifiers & KMOD_CTRL) != 0;
        const bool shift = (modifiers & KMOD_SHIFT) != 0;
        if (ctrl && key == SDLK_f) return Open(Field::Kind::Find);
        if (ctrl && key == SDLK_g) return Open(Field::Kind::GoTo);
        if (ctrl && key == SDLK_a) {
            if (mode_ != MultiSelectMode::None) form_.SelectAll();
            return Outcome::Continue;
        }
        if (key == SDLK_F3) {
            if (findText_.empty()) return Open(Field::Kind::Find);
            FindAgain(shift ? driver::FindDirection::Backward : driver::FindDirection::Forward);
            return Outcome::Continue;
        }
        if (field_) return FieldKey(key);
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return Outcome::Pick;
        if (key == SDLK_ESCAPE) return Outcome::Cancel;
        if (const std::optional<INT16> virtualKey = ControlKeyOf(key)) form_.PressKey(*virtualKey);
        return Outcome::Continue;
    }

    // A key while a field is open: it takes Enter, Escape and Backspace and
    // the typing; the caret and page keys still move the list.
    Outcome FieldKey(SDL_Keycode key) {
        switch (key) {
            case SDLK_ESCAPE:
                field_.reset();
                break;
            case SDLK_RETURN:
            case SDLK_KP_ENTER:
                Enter();
                break;
            case SDLK_BACKSPACE:
                RemoveLastCharacter(field_->text);
                field_->message.clear();
                break;
            case SDLK_SPACE:
                break;  // typed, as text
            default:
                if (const std::optional<INT16> virtualKey = ControlKeyOf(key)) form_.PressKey(*virtualKey);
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
        if (field_->text.size() + typed.size() > MAX_FIELD_BYTES) return;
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

    void Find(LONG from, driver::FindDirection direction) {
        const driver::FoundLine found = form_.Find(from, findText_, direction);
        foundOnce_ = found.line.has_value();
        const std::string message = found.line         ? ""
                                    : found.unreadable ? "the list file cannot be read"
                                                       : "no line contains \"" + findText_ + "\"";
        if (found.line) form_.GoToLine(*found.line);
        if (!field_) field_ = Field{Field::Kind::Find, findText_, ""};
        if (field_->kind == Field::Kind::Find) field_->message = message;
    }

    void GoTo() {
        const LONG count = form_.ListCount();
        const std::string& digits = field_->text;
        if (digits.empty()) return;
        // Counted from 1, as people count lines.
        const long long number = digits.size() > 10 ? -1 : std::stoll(digits);
        if (number < 1 || number > count) {
            field_->message = "no line " + digits + ": the lines are 1 to " + common::Grouped(count);
            return;
        }
        form_.GoToLine(static_cast<LONG>(number - 1));
        field_.reset();
    }

    // Both presses of a double click on one line, with no Shift or Ctrl,
    // pick it; elsewhere (a scroll bar's arrow) the second press is a press.
    bool PicksByDoubleClick(const SDL_MouseButtonEvent& press) {
        if (press.clicks < 2 || (SDL_GetModState() & (KMOD_SHIFT | KMOD_CTRL)) != 0) return false;
        const std::optional<LONG> line = form_.LineAt(Coordinate(press.x), Coordinate(press.y));
        if (!line || line != pressedLine_) return false;
        // The first click made it the caret line; in Simple mode it may have taken its mark away.
        form_.SelectLine(*line);
        return true;
    }

    std::optional<Strip> CurrentStrip() const {
        if (field_) return Strip{Strip::Kind::Field, Prompt(field_->kind) + field_->text, field_->message};
        const std::string notice = loading_.Notice();
        if (!notice.empty()) return Strip{Strip::Kind::Notice, notice, ""};
        return std::nullopt;
    }

    void HoldModifiers(Uint16 modifiers) {
        form_.SetKeyHeld(VK_SHIFT, (modifiers & KMOD_SHIFT) != 0);
        form_.SetKeyHeld(VK_CONTROL, (modifiers & KMOD_CTRL) != 0);
    }

    void Window(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                form_.Resize(Coordinate(event.data1), Coordinate(event.data2));
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                screen_.Expose();
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                // Key releases elsewhere are not seen.
                HoldModifiers(KMOD_NONE);
                break;
            default:
                break;
        }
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
        const Uint32 now = SDL_GetTicks();
        if (titleShown_ != 0 && now - titleShown_ < TITLE_INTERVAL) return;
        screen_.SetTitle(StatusTitle(inputName_, form_.Status(), Progress(), loading_.Notice()));
        titleShown_ = std::max<Uint32>(now, 1);
        titleDue_ = false;
    }

    int Pick(std::FILE* out) {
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
        // The pick is made, but from a list that lacks lines of the input.
        return loading_.Complete() ? 0 : common::NOT_ALL_LOADED;
    }

    ViewerForm form_;
    Screen screen_;
    LineLoading loading_;
    std::string inputName_;
    MultiSelectMode mode_;
    std::optional<Field> field_;
    std::string findText_;             // the text last looked for
    bool foundOnce_ = false;           // the last look found a line
    std::optional<LONG> pressedLine_;  // the line under the last press
    bool buttonHeld_ = false;
    bool titleDue_ = true;
    Uint32 titleShown_ = 0;  // when the title was last set; 0 for not yet or at once
};

}  // namespace

int RunViewer(const ViewOptions& options, common::InputLines& input, std::FILE* out) {
    ViewerLoop loop(options, input, InputName(options.files));
    return loop.Run(out);
}

}  // namespace view
