// Presses, moves and releases of the mouse, each sent to the real window
// under the pointer in its client coordinates, with the keys held now.
#include "platform/common/user/input_state.h"
#include "platform/win32/user/window_store.h"

namespace platform::user {
namespace {

namespace native = win32::native;

void DeliverMouse(UINT message, INT16 screenX, INT16 screenY) {
    SetCursorPos(screenX, screenY);
    const HWND window = win32::user::HandleOf(native::WindowFromPoint(native::Point{screenX, screenY}));
    if (window == 0) return;
    POINT client{screenX, screenY};
    ScreenToClient(window, &client);
    SendMessage(window, message, MouseKeyState(),
                static_cast<LPARAM>(MAKELONG(static_cast<WORD>(client.x), static_cast<WORD>(client.y))));
}

}  // namespace

void MouseButtonDown(INT16 screenX, INT16 screenY) {
    SetKeyState(VK_LBUTTON, true);
    DeliverMouse(WM_LBUTTONDOWN, screenX, screenY);
}

void MouseMove(INT16 screenX, INT16 screenY) {
    DeliverMouse(WM_MOUSEMOVE, screenX, screenY);
}

void MouseButtonUp(INT16 screenX, INT16 screenY) {
    SetKeyState(VK_LBUTTON, false);
    DeliverMouse(WM_LBUTTONUP, screenX, screenY);
}

}  // namespace platform::user
