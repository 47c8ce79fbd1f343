// The pixels a context reaches: a framebuffer seen through a window's client
// area, in client coordinates, cut to the clip.
#pragma once

#include <algorithm>

#include "platform/common/user/user.h"
#include "platform/reference/gdi/framebuffer.h"
#include "platform/reference/user/drawing_target.h"

namespace platform::gdi {

// Right and bottom edges excluded.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool Empty() const { return left >= right || top >= bottom; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    PixelRect Intersect(const PixelRect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
};

class Surface {
public:
    explicit Surface(const user::DrawingTarget& target);

    // Client coordinates from here on; whatever falls outside the clip is
    // left alone.
    void Fill(const PixelRect& area, COLORREF colour);
    // Inline: lines plot every pixel through it.
    void Plot(int x, int y, COLORREF colour) {
        if (clip_.Contains(x + originX_, y + originY_)) framebuffer_->Set(x + originX_, y + originY_, colour);
    }
    // For drawing many pixels already cut to ClientClip(): the pixel at a
    // client point inside it, the next row Stride() pixels on.
    COLORREF* PixelAt(int x, int y) {
        return framebuffer_->pixels.data() + static_cast<std::ptrdiff_t>(y + originY_) * framebuffer_->width + x +
               originX_;
    }
    int Stride() const { return framebuffer_->width; }
    void Invert(int x, int y);
    COLORREF Pixel(int x, int y) const;  // CLR_INVALID outside the clip
    PixelRect ClientClip() const;

private:
    Framebuffer* framebuffer_;
    int originX_;
    int originY_;
    PixelRect clip_;  // framebuffer coordinates, inside the framebuffer
};

}  // namespace platform::gdi
