// Drawing without a window: a context over a framebuffer's pixels.
#pragma once

#include "platform/common/gdi/gdi.h"
#include "platform/reference/user/drawing_target.h"

namespace platform::gdi {

// A context over pixels the caller owns, for drawing without a window;
// release it with ReleaseDC(0, context). 0 for a target with no framebuffer.
HDC CreateTargetDC(const user::DrawingTarget& target);

}  // namespace platform::gdi
