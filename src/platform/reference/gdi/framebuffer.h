// The pixels of one top-level window: 32-bit 0x00BBGGRR values (COLORREF
// order), row by row from the top left.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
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
        left = std::max(left, 0);
        right = std::min(right, width);
        top = std::max(top, 0);
        bottom = std::min(bottom, height);
        if (left >= right || top >= bottom) return;
        const int count = right - left;
        COLORREF* row = pixels.data() + static_cast<std::ptrdiff_t>(top) * width + left;
        COLORREF* const end = row + static_cast<std::ptrdiff_t>(bottom - top) * width;
        // A line one pixel wide, as frames and scroll bars draw hundreds of
        // rows high, is one store a row.
        if (count == 1) {
            for (; row != end; row += width) *row = c;
            return;
        }
        // Row by row in one stretch each: paints fill hundreds of thousands of
        // pixels, and a scroll bar's track is hundreds of short rows.
        const COLORREF eight[8] = {c, c, c, c, c, c, c, c};
        for (; row != end; row += width) FillPixels(row, count, eight);
    }

private:
    // Eight pixels at a time: a plain loop is left storing one pixel each,
    // a quarter of what the memory takes. A stretch of eight or more ends
    // with eight that overlap the ones before instead of a loop of single
    // pixels.
    static void FillPixels(COLORREF* out, int count, const COLORREF (&eight)[8]) {
        if (count < 8) {
            for (; count > 0; --count) *out++ = eight[0];
            return;
        }
        COLORREF* const last = out + count - 8;
        for (; out < last; out += 8) std::memcpy(out, eight, sizeof eight);
        std::memcpy(last, eight, sizeof eight);
    }
};

}  // namespace platform::gdi
