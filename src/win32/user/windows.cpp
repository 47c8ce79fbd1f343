// Windows: made, destroyed, placed and measured by USER32, under 16-bit handles.
#include <algorithm>
#include <cstring>

#include "win32/user/window_classes.h"
#include "win32/user/window_table.h"

namespace platform::user {
namespace {

namespace native = win32::native;
using win32::user::RealOf;

// The styles handed to the real window at creation, and the only ones GetWindowStyle reports back.
constexpr DWORD KEPT_STYLES = WS_CHILD | WS_BORDER | WS_VSCROLL | WS_HSCROLL;

// A bar the style asks for starts with the range 0 to 100, as a standard scroll bar does in
// Windows; any other gets the default state.
ScrollBarState InitialScrollBar(DWORD style, DWORD askingStyle) {
    if ((style & askingStyle) == 0) return ScrollBarState{};
    return ScrollBarState{0, 100, 0, true};
}

// Each edge is cast by itself and wraps instead of clamping: 40000 becomes -25536.
RECT Rect16(const native::Rect& rect) {
    return RECT{static_cast<INT16>(rect.left), static_cast<INT16>(rect.top), static_cast<INT16>(rect.right),
                static_cast<INT16>(rect.bottom)};
}

}  // namespace

// Reserves the 16-bit handle before the real window is made, because USER32 sends messages such as
// WM_CREATE before its creation call returns. An unknown class, a dead parent or a failed
// reservation gives 0 with no real window made; parent 0 is accepted as none.
HWND CreateWindow(const std::string& className, DWORD style, INT16 x, INT16 y, INT16 width, INT16 height, HWND parent) {
    const WindowClass* windowClass = win32::user::LookUpClass(className);
    if (windowClass == nullptr || (parent != 0 && !IsWindow(parent))) return 0;
    win32::user::WindowEntry entry;
    entry.procedure = windowClass->procedure;
    entry.className = windowClass->name;
    entry.bars[SB_HORZ] = InitialScrollBar(style, WS_HSCROLL);
    entry.bars[SB_VERT] = InitialScrollBar(style, WS_VSCROLL);
    const HWND handle = win32::user::ReserveWindow(entry);
    if (handle == 0) return 0;
    // A negative width or height is raised to 0, while the position goes through unchanged.
    const native::Window real =
        native::CreateWindowOf(windowClass->name, style & KEPT_STYLES, x, y, std::max<INT16>(width, 0),
                               std::max<INT16>(height, 0), RealOf(parent));
    win32::user::DropPending();
    // A window procedure can destroy its window during creation, so the handle is checked again as
    // well as the pointer.
    return real != nullptr && IsWindow(handle) ? handle : 0;
}

BOOL DestroyWindow(HWND window) {
    const native::Window real = RealOf(window);
    return real != nullptr && native::DestroyWindow(real) ? 1 : 0;
}

// Both sides must agree: the handle has to lead to a real window, and USER32 must still know that
// window.
BOOL IsWindow(HWND window) {
    const native::Window real = RealOf(window);
    return real != nullptr && native::IsWindow(real) ? 1 : 0;
}

HWND GetParent(HWND window) {
    const native::Window real = RealOf(window);
    return real != nullptr ? win32::user::HandleOf(native::GetParent(real)) : 0;
}

// Masked, so that styles USER32 adds itself, such as WS_CLIPSIBLINGS on a top-level window, do not
// reach the caller.
DWORD GetWindowStyle(HWND window) {
    const native::Window real = RealOf(window);
    return real != nullptr ? native::GetWindowStyle(real) & KEPT_STYLES : 0;
}

// Answered from the window's table entry, without asking USER32.
INT16 GetClassName(HWND window, LPSTR className, INT16 maxCount) {
    const win32::user::WindowEntry* entry = win32::user::Find(window);
    // Leaving here for a maxCount of 0 or less keeps the subtraction below from turning into a
    // huge size.
    if (entry == nullptr || maxCount <= 0) return 0;
    const std::string& name = entry->className;
    // maxCount includes the closing zero: with 5, a name of seven characters is cut to four, and 4
    // is returned.
    const std::size_t length = std::min<std::size_t>(name.size(), static_cast<std::size_t>(maxCount - 1));
    std::memcpy(className, name.data(), length);
    className[length] = '\0';
    return static_cast<INT16>(length);
}

void GetWindowRect(HWND window, RECT* rect) {
    native::Rect real;
    const native::Window handle = RealOf(window);
    if (handle != nullptr) native::GetWindowRect(handle, real);
    *rect = Rect16(real);
}

void GetClientRect(HWND window, RECT* rect) {
    native::Rect real;
    const native::Window handle = RealOf(window);
    if (handle != nullptr) native::GetClientRect(handle, real);
    *rect = Rect16(real);
}

// There is no activation, as on the reference platform.
BOOL SetWindowPos(HWND window, HWND insertAfter, INT16 x, INT16 y, INT16 cx, INT16 cy, UINT flags) {
    const native::Window real = RealOf(window);
    if (real == nullptr) return 0;
    // insertAfter needs translating too, since USER32 knows only its own window handles.
    return native::SetWindowPos(real, RealOf(insertAfter), x, y, cx, cy, flags | SWP_NOACTIVATE) ? 1 : 0;
}

BOOL MoveWindow(HWND window, INT16 x, INT16 y, INT16 width, INT16 height, BOOL repaint) {
    const native::Window real = RealOf(window);
    return real != nullptr && native::MoveWindow(real, x, y, width, height, repaint != 0) ? 1 : 0;
}

namespace {

// Widens the point to the native type, converts it there and narrows it back. On failure the
// caller's point stays as it was.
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

BOOL ScreenToClient(HWND window, POINT* point) {
    return ConvertPoint(window, point, native::ScreenToClient);
}

BOOL ClientToScreen(HWND window, POINT* point) {
    return ConvertPoint(window, point, native::ClientToScreen);
}

HWND SetFocus(HWND window) {
    const native::Window real = RealOf(window);
    // Window 0 is a valid request that takes the focus from every window. An unknown handle also
    // has no real window, so it must be refused here or it would clear the focus too.
    if (window != 0 && real == nullptr) return 0;
    return win32::user::HandleOf(native::SetFocus(real));
}

HWND GetFocus() {
    return win32::user::HandleOf(native::GetFocus());
}

}  // namespace platform::user
