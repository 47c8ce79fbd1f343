// Where a tab takes text, by Windows' rules for TabbedTextOut, which both
// platforms follow.
#pragma once

#include "view/win16.h"

namespace platform::gdi {

class TabStops {
public:
    // Stops are pixel positions from origin, increasing. With no stops there
    // is one every defaultSpacing; with one, one at every multiple of it (of
    // defaultSpacing when it is not positive, as a tab must move forward).
    // Past the last of several stops, tabs go on to the multiples of
    // defaultSpacing from the origin, as with no stops, so that columns after
    // the last stop still line up.
    TabStops(INT16 count, const INT16* positions, int origin, int defaultSpacing);

    // The first stop beyond x.
    int After(int x) const;

private:
    const INT16* positions_;
    int count_;
    int origin_;
    int spacing_;
};

}  // namespace platform::gdi
