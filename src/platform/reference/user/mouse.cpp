/*
 * Turns button and move events at screen positions into window messages or scroll bar tracking.
 * Each event records the pointer, and a button its key state, before anything is sent, because the
 * messages carry that state. A press looks for the deepest window under the point and acts on the
 * area hit: the client area gets a message, a scroll bar starts tracking. While tracking lasts,
 * moves and the release go to the tracker and no client area hears of them.
 */
#include "platform/reference/user/mouse.h"

#include "platform/common/user/double_click.h"
#include "platform/common/user/input_state.h"
#include "platform/reference/user/rectangles.h"
#include "platform/reference/user/scroll_bar_tracking.h"
#include "platform/reference/user/window_frame.h"

namespace platform::user {

namespace {

// The result is relative to the window's outer corner, not its client area, and is negative to the
// left of or above it.
POINT InWindow(const Window& window, POINT screen) {
    const POINT origin = ScreenOrigin(window);
    return POINT{static_cast<INT16>(screen.x - origin.x), static_cast<INT16>(screen.y - origin.y)};
}

bool OverWindow(const Window& window, POINT screen) {
    return Contains(MakeRect(0, 0, window.width, window.height), InWindow(window, screen));
}

// The topmost of the windows over the point, later ones being above earlier.
HWND TopmostOver(const std::vector<HWND>& candidates, POINT screen) {
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it)
        if (OverWindow(*LookUpWindow(*it), screen)) return *it;
    return 0;
}

// The deepest window under the point: a child is reached only through its
// parent's client area, since that is all of it that shows.
HWND WindowFromScreenPoint(POINT screen) {
    HWND found = TopmostOver(ChildWindows(0), screen);
    while (found != 0) {
        const Window& window = *LookUpWindow(found);
        // On the border or a scroll bar the search ends at this window, even if a child's
        // rectangle reaches under that point.
        if (!Contains(ClientRectInWindow(window), InWindow(window, screen))) break;
        const HWND child = TopmostOver(ChildWindows(found), screen);
        if (child == 0) break;
        found = child;
    }
    return found;
}

enum class Area { None, Client, VerticalBar, HorizontalBar };

// None is what remains, such as the border or the corner between the bars.
Area AreaAt(const Window& window, POINT screen) {
    const POINT point = InWindow(window, screen);
    if (Contains(ClientRectInWindow(window), point)) return Area::Client;
    if (Contains(ScrollBarRectInWindow(window, SB_VERT), point)) return Area::VerticalBar;
    if (Contains(ScrollBarRectInWindow(window, SB_HORZ), point)) return Area::HorizontalBar;
    return Area::None;
}

// The window under the point when the point is in its client area, else 0.
HWND ClientWindowAt(POINT screen) {
    const HWND handle = WindowFromScreenPoint(screen);
    return handle != 0 && AreaAt(*LookUpWindow(handle), screen) == Area::Client ? handle : 0;
}

void SendClientMouse(HWND handle, UINT message, POINT screen) {
    POINT client = screen;
    ScreenToClient(handle, &client);
    // The position is packed with x in the low word: client point (10, 20) gives 0x0014000A.
    SendMessage(handle, message, MouseKeyState(),
                static_cast<LPARAM>(MAKELONG(static_cast<WORD>(client.x), static_cast<WORD>(client.y))));
}

void PressClientArea(HWND handle, POINT screen) {
    // PressMessage chooses the message from the class style and the position; presses outside a
    // client area call ForgetPress instead, so they cannot count as the first half of a pair.
    SendClientMouse(handle, PressMessage(handle, LookUpWindow(handle)->classStyle, screen), screen);
}

}  // namespace

void MouseButtonDown(INT16 screenX, INT16 screenY) {
    const POINT screen{screenX, screenY};
    SetCursorPos(screenX, screenY);
    SetKeyState(VK_LBUTTON, true);
    // Tracking left over from a press whose release never came must end before this press can
    // begin its own.
    ResetScrollBarTracking();
    const HWND handle = WindowFromScreenPoint(screen);
    if (handle == 0) {
        ForgetPress();
        return;
    }
    switch (AreaAt(*LookUpWindow(handle), screen)) {
        case Area::Client:
            PressClientArea(handle, screen);
            return;
        case Area::VerticalBar:
            ForgetPress();
            BeginScrollBarTracking(handle, SB_VERT, screen);
            return;
        case Area::HorizontalBar:
            ForgetPress();
            BeginScrollBarTracking(handle, SB_HORZ, screen);
            return;
        case Area::None:
            ForgetPress();
            return;
    }
}

void MouseMove(INT16 screenX, INT16 screenY) {
    const POINT screen{screenX, screenY};
    SetCursorPos(screenX, screenY);
    if (TrackingScrollBar()) {
        TrackScrollBar(screen);
        return;
    }
    if (const HWND handle = ClientWindowAt(screen)) SendClientMouse(handle, WM_MOUSEMOVE, screen);
}

void MouseButtonUp(INT16 screenX, INT16 screenY) {
    const POINT screen{screenX, screenY};
    SetCursorPos(screenX, screenY);
    // Cleared before sending, so WM_LBUTTONUP arrives without MK_LBUTTON, while the press message
    // has it.
    SetKeyState(VK_LBUTTON, false);
    if (TrackingScrollBar()) {
        EndScrollBarTracking(screen);
        return;
    }
    // The release goes to the window now under the pointer, which need not be the one that was
    // pressed.
    if (const HWND handle = ClientWindowAt(screen)) SendClientMouse(handle, WM_LBUTTONUP, screen);
}

void ResetMouse() {
    ForgetPress();
    ResetScrollBarTracking();
}

}  // namespace platform::user
