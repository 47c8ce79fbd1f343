/*
 * Plays keyboard and mouse input by setting the platform's key state and then sending messages or
 * working its mouse. A HeldKeys object brackets the actions that take modifiers. The key state is
 * shared, so when one HeldKeys ends inside another, Shift and Ctrl are released for the outer one
 * too.
 */
#include "driver/input.h"

#include "platform/common/user/input_state.h"
#include "platform/common/user/user.h"
#include "store/list_options.h"

using namespace klova;

namespace driver {
namespace {

namespace user = platform::user;

constexpr INT16 SYSTEM_ROW_HEIGHT = 16;
constexpr INT16 ROW_POINT_X = 8;

bool ButtonHeld() {
    // A negative value means the high bit is set: the button is down.
    return user::GetKeyState(VK_LBUTTON) < 0;
}

}  // namespace

HeldKeys::HeldKeys(const Modifiers& held) : buttonWasHeld_(ButtonHeld()) {
    if (held.shift) user::SetKeyState(VK_SHIFT, true);
    if (held.ctrl) user::SetKeyState(VK_CONTROL, true);
    if (held.button) user::SetKeyState(VK_LBUTTON, true);
}

HeldKeys::~HeldKeys() {
    user::SetKeyState(VK_SHIFT, false);
    user::SetKeyState(VK_CONTROL, false);
    user::SetKeyState(VK_LBUTTON, buttonWasHeld_);
}

void SendKeyDown(HWND window, WPARAM key) {
    user::SendMessage(window, WM_KEYDOWN, key, 1);
}

void PressKey(HWND window, WPARAM key, const Modifiers& held) {
    HeldKeys holding(held);
    SendKeyDown(window, key);
}

void SendMouse(HWND window, UINT message, POINT client, const Modifiers& held) {
    // The button changes before HeldKeys notes its state, so after a press it stays down for the
    // drag messages that follow, until WM_LBUTTONUP.
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) user::SetKeyState(VK_LBUTTON, true);
    if (message == WM_LBUTTONUP) user::SetKeyState(VK_LBUTTON, false);
    HeldKeys holding(held);
    POINT screen = client;
    user::ClientToScreen(window, &screen);
    user::SetCursorPos(screen.x, screen.y);
    // The WORD casts keep the low 16 bits of a negative coordinate, so a drag to x = -1 arrives as
    // 0xFFFF.
    user::SendMessage(window, message, user::MouseKeyState(),
                      static_cast<LPARAM>(MAKELONG(static_cast<WORD>(client.x), static_cast<WORD>(client.y))));
}

void ClickAt(HWND window, POINT client, const Modifiers& held) {
    HeldKeys holding(held);
    POINT screen = client;
    user::ClientToScreen(window, &screen);
    user::MouseButtonDown(screen.x, screen.y);
    user::MouseButtonUp(screen.x, screen.y);
}

POINT RowMiddle(const ControlRecord& record, int row) {
    const INT16 rowHeight = record.RowHeight != 0 ? static_cast<INT16>(record.RowHeight) : SYSTEM_ROW_HEIGHT;
    const INT16 top = record.ListStyle == LIST_STYLE_THREE_D ? 1 : 0;
    // Row 2 at the fallback height of 16 in the Three D style gives y = 1 + 32 + 8 = 41.
    return POINT{ROW_POINT_X, static_cast<INT16>(top + row * rowHeight + rowHeight / 2)};
}

}  // namespace driver
