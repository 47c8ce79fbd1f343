// Keys, the cursor and the mouse as whoever drives input sets them: the
// thread's real keyboard state and the real cursor, so that GetKeyState and
// GetCursorPos answer from Windows.
#include "platform/common/user/input_state.h"
#include "platform/win32/user/window_store.h"

namespace platform::user {
namespace {

namespace native = win32::native;

constexpr int KEY_COUNT = 256;

bool KeyDown(INT16 virtualKey) {
    return native::GetKeyState(virtualKey) < 0;
}

// The mouse message of a press or release at a screen point, sent to the
// window under it in its client coordinates, with the keys held now.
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

void SetKeyState(INT16 virtualKey, bool down) {
    if (virtualKey >= 0 && virtualKey < KEY_COUNT) native::SetKeyDown(virtualKey, down);
}

INT16 GetKeyState(INT16 virtualKey) {
    return native::GetKeyState(virtualKey);
}

void SetCursorPos(INT16 screenX, INT16 screenY) {
    native::SetCursorPos(screenX, screenY);
}

void GetCursorPos(POINT* point) {
    const native::Point real = native::GetCursorPos();
    *point = POINT{static_cast<INT16>(real.x), static_cast<INT16>(real.y)};
}

WPARAM MouseKeyState() {
    return static_cast<WPARAM>((KeyDown(VK_LBUTTON) ? MK_LBUTTON : 0) | (KeyDown(VK_SHIFT) ? MK_SHIFT : 0) |
                               (KeyDown(VK_CONTROL) ? MK_CONTROL : 0));
}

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

void ResetInputState() {
    for (INT16 key = 0; key < KEY_COUNT; ++key)
        if (KeyDown(key)) native::SetKeyDown(key, false);
    SetCursorPos(0, 0);
}

INT16 GetSystemMetrics(INT16 index) {
    return static_cast<INT16>(native::GetSystemMetrics(index));
}

COLORREF GetSysColor(INT16 index) {
    return native::GetSysColor(index);
}

}  // namespace platform::user
