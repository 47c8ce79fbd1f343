// The parts of a scroll bar along its length: an arrow button at each end, the
// track between them and the thumb in the track. Positions along the bar
// ("along") count from the top of a vertical bar or the left of a horizontal
// one.
#pragma once

#include "platform/common/user/user.h"

namespace platform::user {

enum class ScrollBarPart { None, LineUp, PageUp, Thumb, PageDown, LineDown };

struct ScrollBarLayout {
    int length = 0;
    // Each arrow button's extent, its black edge toward the track included.
    int arrow = 0;
    // No thumb when the range is empty or the track has no room for it to move.
    bool hasThumb = false;
    // The thumb covers [thumbStart, thumbStart + SCROLL_BAR_SIZE), its black
    // ends included; at either end of its travel it shares the arrow's edge.
    int thumbStart = 0;
    int thumbMin = 0;
    int thumbMax = 0;
};

ScrollBarLayout LayOutScrollBar(int length, const ScrollBarState&);
ScrollBarPart ScrollBarPartAt(const ScrollBarLayout&, int along);
// The position a thumb starting at thumbStart stands for, mapped onto the range.
INT16 PositionAtThumb(const ScrollBarLayout&, const ScrollBarState&, int thumbStart);

}  // namespace platform::user
