/*
 * Finds the first tab stop beyond a position, among the given stops and then the multiples of a
 * spacing, all from one origin.
 */
#include "platform/common/gdi/tab_stops.h"

#include <algorithm>

namespace platform::gdi {

TabStops::TabStops(INT16 count, const INT16* positions, int origin, int defaultSpacing)
    : positions_(positions),
      count_(positions != nullptr && count > 0 ? count : 0),
      origin_(origin),
      spacing_(std::max(1, defaultSpacing)) {
    if (count_ == 1) {
        if (positions_[0] > 0) spacing_ = positions_[0];
        count_ = 0;
    }
}

int TabStops::After(int x) const {
    for (int k = 0; k < count_; ++k)
        if (origin_ + positions_[k] > x) return origin_ + positions_[k];
    // The multiples reach left of the origin too: text scrolled left starts there.
    const int fromOrigin = x - origin_;
    // Division cuts toward zero, so the left side rounds down by hand: origin 10, spacing 8 and x
    // 5 give below -1, stop 10.
    const int below = fromOrigin >= 0 ? fromOrigin / spacing_ : -((-fromOrigin + spacing_ - 1) / spacing_);
    return origin_ + (below + 1) * spacing_;
}

}  // namespace platform::gdi
