// Windows moved and sized by USER32.
#include "platform/common/user/uncovered_area.h"
#include "platform/win32/user/window_store.h"

namespace platform::user {
namespace {

namespace native = win32::native;
using win32::user::RealOf;

// The window's outer rectangle in its parent's client coordinates.
RECT PlaceInParent(native::Window real, native::Window parent) {
    native::Rect outer;
    native::GetWindowRect(real, outer);
    native::Point topLeft{outer.left, outer.top};
    native::Point bottomRight{outer.right, outer.bottom};
    native::ScreenToClient(parent, topLeft);
    native::ScreenToClient(parent, bottomRight);
    return RECT{static_cast<INT16>(topLeft.x), static_cast<INT16>(topLeft.y), static_cast<INT16>(bottomRight.x),
                static_cast<INT16>(bottomRight.y)};
}

// Moves or sizes the window, then erases at once what it left of its parent,
// as the reference platform does: Windows would ask the parent to erase its
// background there, and the platform's windows have none of their own.
template <typename Change>
bool ChangePlace(native::Window real, Change change) {
    const native::Window parent = native::GetParent(real);
    if (parent == nullptr) return change();
    const RECT before = PlaceInParent(real, parent);
    const bool changed = change();
    for (const RECT& strip : UncoveredStrips(before, PlaceInParent(real, parent)))
        native::EraseToWindowColour(parent, native::Rect{strip.left, strip.top, strip.right, strip.bottom});
    return changed;
}

}  // namespace

// There is no activation, as on the reference platform.
BOOL SetWindowPos(HWND window, HWND insertAfter, INT16 x, INT16 y, INT16 cx, INT16 cy, UINT flags) {
    const native::Window real = RealOf(window);
    if (real == nullptr) return 0;
    const native::Window after = RealOf(insertAfter);
    const bool placed =
        ChangePlace(real, [&] { return native::SetWindowPos(real, after, x, y, cx, cy, flags | SWP_NOACTIVATE); });
    return placed ? 1 : 0;
}

BOOL MoveWindow(HWND window, INT16 x, INT16 y, INT16 width, INT16 height, BOOL repaint) {
    const native::Window real = RealOf(window);
    if (real == nullptr) return 0;
    const bool placed = ChangePlace(real, [&] { return native::MoveWindow(real, x, y, width, height, repaint != 0); });
    return placed ? 1 : 0;
}

}  // namespace platform::user
