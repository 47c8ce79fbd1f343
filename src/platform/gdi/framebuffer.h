// The pixels of one top-level window: 32-bit 0x00BBGGRR values (COLORREF
// order), row by row from the top left.
#pragma once

#include <cstdint>
#include <vector>

#include "view/win16.h"

namespace platform::gdi {

struct Framebuffer {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;

    void Resize(int newWidth, int newHeight, COLORREF fill) {
        width = newWidth;
        height = newHeight;
        pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
    }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    COLORREF At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    void Set(int x, int y, COLORREF c) {
        if (Contains(x, y)) pixels[static_cast<std::size_t>(y) * width + x] = c;
    }
    // Fills [left, right) x [top, bottom), cut to the framebuffer.
    void Fill(int left, int top, int right, int bottom, COLORREF c) {
        for (int y = top < 0 ? 0 : top; y < bottom && y < height; ++y)
            for (int x = left < 0 ? 0 : left; x < right && x < width; ++x)
                pixels[static_cast<std::size_t>(y) * width + x] = c;
    }
};

}  // namespace platform::gdi
