/*
 * Turns client coordinates into framebuffer coordinates by adding the client origin, and lets
 * through only what falls inside the clip, which the constructor fixes once for the surface's
 * life.
 */
#include "platform/reference/gdi/surface.h"

#include <algorithm>

#include "platform/common/gdi/gdi.h"
#include "platform/reference/user/drawing_target.h"

namespace platform::gdi {

Surface::Surface(const user::DrawingTarget& target)
    : framebuffer_(target.framebuffer), originX_(target.clientOrigin.x), originY_(target.clientOrigin.y) {
    // Without a framebuffer the clip stays empty, so Fill, Invert and Pixel never follow the null
    // pointer.
    if (framebuffer_ != nullptr)
        clip_ = PixelRect{target.clip.left, target.clip.top, target.clip.right, target.clip.bottom}.Intersect(
            {0, 0, framebuffer_->width, framebuffer_->height});
}

// With the origin at (10, 20), an area from (0, 0) to (5, 5) fills (10, 20) to (15, 25), less what
// the clip cuts off.
void Surface::Fill(const PixelRect& area, COLORREF colour) {
    const PixelRect cut =
        PixelRect{area.left + originX_, area.top + originY_, area.right + originX_, area.bottom + originY_}.Intersect(
            clip_);
    if (!cut.Empty()) framebuffer_->Fill(cut.left, cut.top, cut.right, cut.bottom, colour);
}

// Flips the 24 colour bits and keeps the top byte, so inverting twice restores the pixel.
void Surface::Invert(int x, int y) {
    if (clip_.Contains(x + originX_, y + originY_))
        framebuffer_->Set(x + originX_, y + originY_, framebuffer_->At(x + originX_, y + originY_) ^ 0x00FFFFFF);
}

COLORREF Surface::Pixel(int x, int y) const {
    return clip_.Contains(x + originX_, y + originY_) ? framebuffer_->At(x + originX_, y + originY_) : CLR_INVALID;
}

PixelRect Surface::ClientClip() const {
    return {clip_.left - originX_, clip_.top - originY_, clip_.right - originX_, clip_.bottom - originY_};
}

}  // namespace platform::gdi
