/*
 * Splits what a changed rectangle no longer covers into full-width strips above and below, and
 * side strips between them.
 */
#include "platform/common/user/uncovered_area.h"

#include <algorithm>

namespace platform::user {

std::vector<RECT> UncoveredStrips(const RECT& before, const RECT& after) {
    // If after lies wholly below before, both middles equal before.bottom and the top strip is all
    // of before.
    const INT16 middleTop = std::clamp(after.top, before.top, before.bottom);
    const INT16 middleBottom = std::clamp(after.bottom, middleTop, before.bottom);
    const RECT strips[] = {
        {before.left, before.top, before.right, middleTop},
        {before.left, middleBottom, before.right, before.bottom},
        {before.left, middleTop, std::clamp(after.left, before.left, before.right), middleBottom},
        {std::clamp(after.right, before.left, before.right), middleTop, before.right, middleBottom},
    };
    std::vector<RECT> uncovered;
    // Clamping leaves empty strips to drop: 0,0,10,10 moved to 5,5,15,15 keeps only 0,0,10,5 and
    // 0,5,5,10.
    for (const RECT& strip : strips)
        if (strip.left < strip.right && strip.top < strip.bottom) uncovered.push_back(strip);
    return uncovered;
}

}  // namespace platform::user
