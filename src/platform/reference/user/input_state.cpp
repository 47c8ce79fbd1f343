/*
 * Holds one set of key and pointer state for the whole process, which the input calls write and
 * the state queries and mouse messages read until ResetInputState clears it.
 */
#include "platform/common/user/input_state.h"

#include <array>

#include "platform/common/user/user.h"

namespace platform::user {

namespace {

std::array<bool, 256> keysDown{};
// As in Windows, each press of a key flips its toggled state, the low bit of
// its key-state word.
std::array<bool, 256> keysToggled{};
POINT cursor{0, 0};

bool KeyDown(INT16 virtualKey) {
    return virtualKey >= 0 && virtualKey < 256 && keysDown[virtualKey];
}

}  // namespace

void SetKeyState(INT16 virtualKey, bool down) {
    if (virtualKey < 0 || virtualKey >= 256) return;
    // Only a change from up to down toggles, so a repeated down while the key is held changes
    // nothing.
    if (down && !keysDown[virtualKey]) keysToggled[virtualKey] = !keysToggled[virtualKey];
    keysDown[virtualKey] = down;
}

INT16 GetKeyState(INT16 virtualKey) {
    if (virtualKey < 0 || virtualKey >= 256) return 0;
    // A key that is down and toggled gives 0x8001, negative as an INT16, so a caller can test the
    // sign for "down".
    return static_cast<INT16>((keysDown[virtualKey] ? 0x8000 : 0) | (keysToggled[virtualKey] ? 1 : 0));
}

void SetCursorPos(INT16 screenX, INT16 screenY) {
    cursor = POINT{screenX, screenY};
}

void GetCursorPos(POINT* point) {
    *point = cursor;
}

WPARAM MouseKeyState() {
    return static_cast<WPARAM>((KeyDown(VK_LBUTTON) ? MK_LBUTTON : 0) | (KeyDown(VK_SHIFT) ? MK_SHIFT : 0) |
                               (KeyDown(VK_CONTROL) ? MK_CONTROL : 0));
}

void ResetInputState() {
    keysDown.fill(false);
    keysToggled.fill(false);
    cursor = POINT{0, 0};
}

}  // namespace platform::user
