// Windows moved and sized by USER32.
#include "platform/win32/user/window_store.h"

namespace platform::user {
namespace {

namespace native = win32::native;
using win32::user::RealOf;

}  // namespace

// There is no activation, as on the reference platform.
BOOL SetWindowPos(HWND window, HWND insertAfter, INT16 x, INT16 y, INT16 cx, INT16 cy, UINT flags) {
    const native::Window real = RealOf(window);
    if (real == nullptr) return 0;
    return native::SetWindowPos(real, RealOf(insertAfter), x, y, cx, cy, flags | SWP_NOACTIVATE) ? 1 : 0;
}

BOOL MoveWindow(HWND window, INT16 x, INT16 y, INT16 width, INT16 height, BOOL repaint) {
    const native::Window real = RealOf(window);
    return real != nullptr && native::MoveWindow(real, x, y, width, height, repaint != 0) ? 1 : 0;
}

}  // namespace platform::user
