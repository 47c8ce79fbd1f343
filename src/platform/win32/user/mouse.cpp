// Mouse input from whoever drives it, delivered as on the reference
// platform: to the deepest window under the pointer, only over its client
// area, a second press soon and near on a CS_DBLCLKS window as a double
// click. A press on a scroll bar reaches no one: the real bar tracks only
// real input, in a loop of its own.
#include "platform/common/user/double_click.h"
#include "platform/common/user/input_state.h"
#include "platform/win32/user/window_store.h"

namespace platform::user {
namespace {

namespace native = win32::native;

// The window whose client area is under the screen point, or 0; client is
// the point in that client area.
HWND ClientWindowAt(INT16 screenX, INT16 screenY, POINT& client) {
    const HWND window = win32::user::HandleOf(native::WindowFromPoint(native::Point{screenX, screenY}));
    if (window == 0) return 0;
    client = POINT{screenX, screenY};
    ScreenToClient(window, &client);
    RECT area;
    user::GetClientRect(window, &area);
    const bool inside =
        client.x >= area.left && client.x < area.right && client.y >= area.top && client.y < area.bottom;
    return inside ? window : 0;
}

void Deliver(HWND window, UINT message, POINT client) {
    SendMessage(window, message, MouseKeyState(),
                static_cast<LPARAM>(MAKELONG(static_cast<WORD>(client.x), static_cast<WORD>(client.y))));
}

}  // namespace

void MouseButtonDown(INT16 screenX, INT16 screenY) {
    SetCursorPos(screenX, screenY);
    SetKeyState(VK_LBUTTON, true);
    POINT client;
    const HWND window = ClientWindowAt(screenX, screenY, client);
    if (window == 0) {
        ForgetPress();
        return;
    }
    Deliver(window, PressMessage(window, win32::user::Find(window)->classStyle, POINT{screenX, screenY}), client);
}

void MouseMove(INT16 screenX, INT16 screenY) {
    SetCursorPos(screenX, screenY);
    POINT client;
    if (const HWND window = ClientWindowAt(screenX, screenY, client)) Deliver(window, WM_MOUSEMOVE, client);
}

void MouseButtonUp(INT16 screenX, INT16 screenY) {
    SetCursorPos(screenX, screenY);
    SetKeyState(VK_LBUTTON, false);
    POINT client;
    if (const HWND window = ClientWindowAt(screenX, screenY, client)) Deliver(window, WM_LBUTTONUP, client);
}

}  // namespace platform::user
