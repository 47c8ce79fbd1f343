/*
 * Moves and resizes windows by handing a complete rectangle to SetWindowGeometry.
 */
#include "platform/reference/user/frame_change.h"

namespace platform::user {

// The stacking order is left alone, as the insertAfter argument is ignored.
BOOL SetWindowPos(HWND handle, HWND /*insertAfter*/, INT16 x, INT16 y, INT16 cx, INT16 cy, UINT flags) {
    const Window* window = LookUpWindow(handle);
    if (window == nullptr) return 0;
    const bool keepPlace = (flags & SWP_NOMOVE) != 0;
    const bool keepSize = (flags & SWP_NOSIZE) != 0;
    // SetWindowGeometry takes all four values, so those the flags keep are filled in from the
    // window.
    SetWindowGeometry(handle, keepPlace ? window->x : x, keepPlace ? window->y : y, keepSize ? window->width : cx,
                      keepSize ? window->height : cy);
    return 1;
}

BOOL MoveWindow(HWND handle, INT16 x, INT16 y, INT16 width, INT16 height, BOOL /*repaint*/) {
    if (!IsWindow(handle)) return 0;
    SetWindowGeometry(handle, x, y, width, height);
    return 1;
}

}  // namespace platform::user
