// The BOOL arguments of SetScrollRange, SetScrollPos and ShowScrollBar, named
// for what they ask of the window system.
#pragma once

#include "view/win16.h"

namespace klova {

// SetScrollRange and SetScrollPos: draw the bar at once, or leave it.
constexpr BOOL REDRAW = 1;
constexpr BOOL NO_REDRAW = 0;

// ShowScrollBar.
constexpr BOOL SHOW = 1;
constexpr BOOL HIDE = 0;

}  // namespace klova
