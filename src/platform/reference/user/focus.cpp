#include "platform/reference/user/focus.h"

#include "platform/common/user/user.h"

namespace platform::user {

namespace {

HWND focus = 0;

}  // namespace

HWND SetFocus(HWND handle) {
    if (handle != 0 && !IsWindow(handle)) return 0;
    const HWND previous = focus;
    if (handle == previous) return previous;
    // The focus has moved by the time the old window hears of it, as in Windows;
    // if that window moves it elsewhere, the new one is not told it has it.
    focus = handle;
    if (previous != 0) SendMessage(previous, WM_KILLFOCUS, handle, 0);
    if (handle != 0 && focus == handle) SendMessage(handle, WM_SETFOCUS, previous, 0);
    return previous;
}

HWND GetFocus() {
    return focus;
}

void ForgetFocus(HWND handle) {
    if (focus == handle) focus = 0;
}

void ResetFocus() {
    focus = 0;
}

}  // namespace platform::user
