// What a window leaves of its parent when it shrinks or moves: the parent
// shows its background there at once, as erasing it would, on both
// platforms, and paints the area when it next paints.
#pragma once

#include <vector>

#include "view/win16.h"

namespace platform::user {

// The parts of before that after does not cover, as up to four rectangles
// that do not overlap, in the coordinates both are given in.
std::vector<RECT> UncoveredStrips(const RECT& before, const RECT& after);

}  // namespace platform::user
