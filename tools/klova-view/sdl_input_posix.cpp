/*
 * Turns one SDL event into one ViewerInput, choosing by the event's type and then, for keys, mouse
 * buttons and window events, by a second look inside it. Each path stamps the result with the
 * event's own SDL time. An event of no use comes back with nothing but that time set, so its kind
 * stays at the default. Nothing is kept between calls; what is read from outside the event is the
 * keyboard's modifier state for mouse buttons, which SDL does not put in a button event.
 */
#include "sdl_input_posix.h"

#include "key_codes.h"

namespace view {
namespace {

// The virtual key of a key the viewer or the control reacts to; 0 for any other.
int VirtualKeyOf(SDL_Keycode key) {
    // The keycode is matched, not the scancode, so letters follow the user's keyboard layout;
    // Shift does not change it, and F with or without Shift is SDLK_f.
    switch (key) {
        case SDLK_SPACE:
            return VK_SPACE;
        case SDLK_PAGEUP:
            return VK_PRIOR;
        case SDLK_PAGEDOWN:
            return VK_NEXT;
        case SDLK_END:
            return VK_END;
        case SDLK_HOME:
            return VK_HOME;
        case SDLK_LEFT:
            return VK_LEFT;
        case SDLK_UP:
            return VK_UP;
        case SDLK_RIGHT:
            return VK_RIGHT;
        case SDLK_DOWN:
            return VK_DOWN;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return VK_RETURN;
        case SDLK_ESCAPE:
            return VK_ESCAPE;
        case SDLK_BACKSPACE:
            return VK_BACK;
        case SDLK_F3:
            return VK_F3;
        case SDLK_a:
            return VK_A;
        case SDLK_c:
            return VK_C;
        case SDLK_f:
            return VK_F;
        case SDLK_g:
            return VK_G;
        case SDLK_l:
            return VK_L;
        case SDLK_r:
            return VK_R;
        default:
            // A key such as / ends here with 0; its character arrives apart from it, as
            // SDL_TEXTINPUT.
            return 0;
    }
}

// Both masks cover the left and the right key, so either one counts.
ViewerInput WithModifiers(ViewerInput input, Uint16 modifiers) {
    input.shift = (modifiers & KMOD_SHIFT) != 0;
    input.ctrl = (modifiers & KMOD_CTRL) != 0;
    return input;
}

ViewerInput Key(ViewerInput::Kind kind, const SDL_KeyboardEvent& key) {
    ViewerInput input = WithModifiers({.kind = kind, .time = key.timestamp}, key.keysym.mod);
    input.key = VirtualKeyOf(key.keysym.sym);
    return input;
}

ViewerInput Button(ViewerInput::Kind kind, const SDL_MouseButtonEvent& button) {
    // The middle and right buttons give the time alone, so they never become a Press or a Release.
    if (button.button != SDL_BUTTON_LEFT) return {.time = button.timestamp};
    // The modifiers as they stand when the event is handled, not when the button moved.
    ViewerInput input = WithModifiers({.kind = kind, .time = button.timestamp}, SDL_GetModState());
    input.x = button.x;
    input.y = button.y;
    input.clicks = button.clicks;
    return input;
}

ViewerInput Window(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Here x and y carry the new width and height, not a place in the window.
            return {.kind = ViewerInput::Kind::Resize, .time = window.timestamp, .x = window.data1, .y = window.data2};
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return {.kind = ViewerInput::Kind::FocusLost, .time = window.timestamp};
        default:
            return {.time = window.timestamp};
    }
}

}  // namespace

ViewerInput InputOf(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return {.kind = ViewerInput::Kind::Close, .time = event.common.timestamp};
        case SDL_KEYDOWN:
            return Key(ViewerInput::Kind::KeyDown, event.key);
        case SDL_KEYUP:
            return Key(ViewerInput::Kind::KeyUp, event.key);
        case SDL_TEXTINPUT:
            return {.kind = ViewerInput::Kind::Text, .time = event.text.timestamp, .text = event.text.text};
        case SDL_MOUSEBUTTONDOWN:
            return Button(ViewerInput::Kind::Press, event.button);
        case SDL_MOUSEBUTTONUP:
            return Button(ViewerInput::Kind::Release, event.button);
        case SDL_MOUSEMOTION:
            return {.kind = ViewerInput::Kind::Move,
                    .time = event.motion.timestamp,
                    .x = event.motion.x,
                    .y = event.motion.y};
        case SDL_MOUSEWHEEL: {
            // SDL counts y as positive when the wheel turns away from the user, and reversed when
            // flipped. A turn of one step away is y = 1, or y = -1 when flipped; both make away 1
            // and steps -1, so positive steps go down the list.
            const Sint32 away = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            return {.kind = ViewerInput::Kind::Wheel, .time = event.wheel.timestamp, .steps = -away};
        }
        case SDL_WINDOWEVENT:
            return Window(event.window);
        default:
            return {.time = event.common.timestamp};
    }
}

}  // namespace view
