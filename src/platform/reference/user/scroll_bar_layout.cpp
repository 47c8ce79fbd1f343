/*
 * Places the arrows and thumb along a scroll bar and converts between range positions and pixels.
 * LayOutScrollBar turns a length and a state into a layout, which ScrollBarPartAt and
 * PositionAtThumb then read. Nothing is kept between calls, so a layout must be computed again
 * once the length, range or position changes.
 */
#include "platform/reference/user/scroll_bar_layout.h"

#include <algorithm>
#include <cstdint>

#include "platform/reference/user/window_frame.h"

namespace platform::user {

namespace {

// a * b / c, rounded to nearest, for non-negative a and b and positive c.
std::int64_t ScaleRounded(std::int64_t a, std::int64_t b, std::int64_t c) {
    // Adding half the divisor first rounds halves up: 50 * 51 / 100 becomes 2600 / 100 = 26.
    return (a * b + c / 2) / c;
}

}  // namespace

ScrollBarLayout LayOutScrollBar(int length, const ScrollBarState& state) {
    ScrollBarLayout layout;
    layout.length = length;
    layout.arrow = std::min(SCROLL_BAR_SIZE, length / 2);
    // The -1 here and the +1 below let the thumb overlap one pixel of each arrow. A length of 100
    // gives a travel from 16 to 67, so position 50 in 0..100 starts the thumb at 16 + 26 = 42.
    layout.thumbMin = layout.arrow - 1;
    layout.thumbMax = length - layout.arrow - SCROLL_BAR_SIZE + 1;
    // Also keeps both divisors, the range here and the travel in PositionAtThumb, above zero. The
    // shortest bar with a thumb is 50 long.
    layout.hasThumb = state.maxPos > state.minPos && layout.thumbMax > layout.thumbMin;
    if (layout.hasThumb) {
        const int pos = std::clamp(state.pos, state.minPos, state.maxPos);
        layout.thumbStart =
            layout.thumbMin + static_cast<int>(ScaleRounded(pos - state.minPos, layout.thumbMax - layout.thumbMin,
                                                            static_cast<std::int64_t>(state.maxPos) - state.minPos));
    }
    return layout;
}

ScrollBarPart ScrollBarPartAt(const ScrollBarLayout& layout, int along) {
    if (along < 0 || along >= layout.length) return ScrollBarPart::None;
    // The arrows are tested before the thumb, so a pixel they share counts as arrow.
    if (along < layout.arrow) return ScrollBarPart::LineUp;
    if (along >= layout.length - layout.arrow) return ScrollBarPart::LineDown;
    if (!layout.hasThumb) return ScrollBarPart::None;
    if (along < layout.thumbStart) return ScrollBarPart::PageUp;
    if (along >= layout.thumbStart + SCROLL_BAR_SIZE) return ScrollBarPart::PageDown;
    return ScrollBarPart::Thumb;
}

// Clamping makes a drag past the track stop at an end of the range. Where positions outnumber
// pixels the result is the nearest one: start 42 in the layout above gives 26 * 100 / 51, rounded
// to 51.
INT16 PositionAtThumb(const ScrollBarLayout& layout, const ScrollBarState& state, int thumbStart) {
    if (!layout.hasThumb) return state.pos;
    const int travelled = std::clamp(thumbStart, layout.thumbMin, layout.thumbMax) - layout.thumbMin;
    return static_cast<INT16>(state.minPos + ScaleRounded(travelled,
                                                          static_cast<std::int64_t>(state.maxPos) - state.minPos,
                                                          layout.thumbMax - layout.thumbMin));
}

}  // namespace platform::user
