// Invalidation and painting, by USER32's update regions. A window is
// painted alone, and since no window clips its children, they need painting
// after it, as on the reference platform.
#include "platform/win32/user/window_store.h"

namespace platform::user {
namespace {

namespace native = win32::native;

native::Rect RealRect(const RECT& rect) {
    return native::Rect{rect.left, rect.top, rect.right, rect.bottom};
}

}  // namespace

void InvalidateRect(HWND window, const RECT* rect, BOOL erase) {
    const native::Window real = win32::user::RealOf(window);
    if (real == nullptr) return;
    const native::Rect area = rect != nullptr ? RealRect(*rect) : native::Rect{};
    native::InvalidateRect(real, rect != nullptr ? &area : nullptr, erase != 0);
}

void ValidateRect(HWND window, const RECT* rect) {
    const native::Window real = win32::user::RealOf(window);
    if (real == nullptr) return;
    const native::Rect area = rect != nullptr ? RealRect(*rect) : native::Rect{};
    native::ValidateRect(real, rect != nullptr ? &area : nullptr);
}

bool NeedsPaint(HWND window) {
    const native::Window real = win32::user::RealOf(window);
    return real != nullptr && native::NeedsPaint(real);
}

void UpdateWindow(HWND window) {
    const native::Window real = win32::user::RealOf(window);
    if (real != nullptr && native::NeedsPaint(real)) native::PaintOverChildren(real);
}

void DispatchPaints() {
    for (const HWND window : win32::user::AllHandles()) UpdateWindow(window);
}

}  // namespace platform::user
