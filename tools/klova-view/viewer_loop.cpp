#include "viewer_loop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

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

enum class Outcome { Continue, Pick, Cancel };

INT16 Coordinate(Sint32 value) {
    return static_cast<INT16>(std::clamp<Sint32>(value, INT16_MIN, INT16_MAX));
}

class ViewerLoop {
public:
    ViewerLoop(const ViewOptions& options, LineReader& reader)
        // The form first: options it refuses are told before a window opens.
        : form_(options, START_WIDTH, START_HEIGHT),
          screen_("klova-view", START_WIDTH, START_HEIGHT),
          loading_(reader, form_) {}

    int Run(std::FILE* out) {
        for (;;) {
            driver::StopIfAsked();
            SDL_Event event;
            const bool busy = !loading_.Done();
            const Uint32 wait = buttonHeld_ || titleDue_ ? SHORT_WAIT : IDLE_WAIT;
            bool got = busy ? SDL_PollEvent(&event) != 0 : SDL_WaitEventTimeout(&event, wait) != 0;
            for (; got; got = SDL_PollEvent(&event) != 0) {
                form_.AdvanceClockTo(event.common.timestamp);
                const Outcome outcome = Handle(event);
                if (outcome == Outcome::Cancel) return 1;
                if (outcome == Outcome::Pick) return Pick(out);
                titleDue_ = true;
            }
            form_.AdvanceClockTo(SDL_GetTicks());
            if (busy) Load();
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
                return Key(event.key.keysym.sym);
            case SDL_KEYUP:
                HoldModifiers(event.key.keysym.mod);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button != SDL_BUTTON_LEFT) break;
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

    Outcome Key(SDL_Keycode key) {
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return Outcome::Pick;
        if (key == SDLK_ESCAPE) return Outcome::Cancel;
        if (const std::optional<INT16> virtualKey = ControlKeyOf(key)) form_.PressKey(*virtualKey);
        return Outcome::Continue;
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
        screen_.SetTitle(StatusTitle(form_.Status(), Progress()));
        titleShown_ = std::max<Uint32>(now, 1);
        titleDue_ = false;
    }

    int Pick(std::FILE* out) {
        if (form_.WriteSelected(out)) return 0;
        std::fputs("klova-view: cannot write the selected lines\n", stderr);
        return 1;
    }

    ViewerForm form_;
    Screen screen_;
    LineLoading loading_;
    bool buttonHeld_ = false;
    bool titleDue_ = true;
    Uint32 titleShown_ = 0;  // when the title was last set; 0 for not yet or at once
};

}  // namespace

int RunViewer(const ViewOptions& options, LineReader& reader, std::FILE* out) {
    ViewerLoop loop(options, reader);
    return loop.Run(out);
}

}  // namespace view
