// Where windows are, measured by USER32.
#include "platform/win32/user/window_store.h"

namespace platform::user {
namespace {

namespace native = win32::native;
using win32::user::RealOf;

// Narrowing keeps values from -32768 to 32767; 40000 would come out as -25536.
RECT Rect16(const native::Rect& rect) {
    return RECT{static_cast<INT16>(rect.left), static_cast<INT16>(rect.top), static_cast<INT16>(rect.right),
                static_cast<INT16>(rect.bottom)};
}

// Convert moves a point in place and reports success. It works on a widened copy that is written
// back only after success, so with an unknown handle or a failed call the caller's point keeps its
// value and the answer is 0.
template <typename Convert>
BOOL ConvertPoint(HWND window, POINT* point, Convert convert) {
    const native::Window real = RealOf(window);
    if (real == nullptr) return 0;
    native::Point moved{point->x, point->y};
    if (!convert(real, moved)) return 0;
    *point = POINT{static_cast<INT16>(moved.x), static_cast<INT16>(moved.y)};
    return 1;
}

}  // namespace

void GetWindowRect(HWND window, RECT* rect) {
    native::Rect real;
    const native::Window handle = RealOf(window);
    if (handle != nullptr) native::GetWindowRect(handle, real);
    *rect = Rect16(real);
}

// For a live window left and top are 0, so right and bottom are the client width and height.
void GetClientRect(HWND window, RECT* rect) {
    native::Rect real;
    const native::Window handle = RealOf(window);
    if (handle != nullptr) native::GetClientRect(handle, real);
    *rect = Rect16(real);
}

BOOL ScreenToClient(HWND window, POINT* point) {
    return ConvertPoint(window, point, native::ScreenToClient);
}

BOOL ClientToScreen(HWND window, POINT* point) {
    return ConvertPoint(window, point, native::ClientToScreen);
}

}  // namespace platform::user
