// Filling rectangles of a framebuffer, cut to a clip (framebuffer
// coordinates).
#pragma once

#include "platform/reference/gdi/framebuffer.h"
#include "platform/reference/user/rectangles.h"

namespace platform::user {

struct Canvas {
    gdi::Framebuffer& framebuffer;
    RECT clip;

    void Fill(const RECT& area, COLORREF colour) const {
        const RECT visible = Intersection(area, clip);
        if (!IsEmpty(visible)) framebuffer.Fill(visible.left, visible.top, visible.right, visible.bottom, colour);
    }
    Canvas Within(const RECT& area) const { return Canvas{framebuffer, Intersection(clip, area)}; }
};

}  // namespace platform::user
