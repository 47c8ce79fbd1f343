// The focus, as USER32 keeps it.
#include "platform/win32/user/window_store.h"

namespace platform::user {
namespace {

namespace native = win32::native;
using win32::user::RealOf;

}  // namespace

HWND SetFocus(HWND window) {
    const native::Window real = RealOf(window);
    if (window != 0 && real == nullptr) return 0;
    return win32::user::HandleOf(native::SetFocus(real));
}

HWND GetFocus() {
    return win32::user::HandleOf(native::GetFocus());
}

}  // namespace platform::user
