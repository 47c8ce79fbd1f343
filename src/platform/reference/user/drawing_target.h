// Where the reference platform draws a window: the pixels of its
// top-level ancestor's framebuffer.
#pragma once

#include "platform/common/user/user.h"
#include "platform/reference/gdi/framebuffer.h"

namespace platform::user {

// Where a window's pixels are: its top-level ancestor's framebuffer, the
// client area's origin in it, and the visible part of the client area (cut
// to every ancestor's client area). framebuffer is null for no window. The
// framebuffer lives as long as the top-level window; resizing keeps its
// address.
struct DrawingTarget {
    gdi::Framebuffer* framebuffer = nullptr;
    POINT clientOrigin{0, 0};
    RECT clip{0, 0, 0, 0};
};
DrawingTarget GetDrawingTarget(HWND);
// The window's outer rectangle in its framebuffer (for screenshots):
// clientOrigin is the outer top-left corner, clip the outer rectangle cut to
// every ancestor's client area.
DrawingTarget GetWindowTarget(HWND);

}  // namespace platform::user
