// Keys and the cursor as whoever drives input sets them: the thread's real
// keyboard state and the real cursor, so that GetKeyState and GetCursorPos
// answer from Windows.
#include "platform/common/user/input_state.h"
#include "platform/win32/native/native.h"

namespace platform::user {
namespace {

namespace native = win32::native;

constexpr int KEY_COUNT = 256;

bool KeyDown(INT16 virtualKey) {
    return native::GetKeyState(virtualKey) < 0;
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

void ResetInputState() {
    native::ClearKeys();
    SetCursorPos(0, 0);
}

}  // namespace platform::user
