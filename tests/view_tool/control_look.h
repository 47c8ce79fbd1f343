// How the control will look in the viewer, measured on the reference
// platform in this process: row heights, scroll-bar sizes and colours.
#pragma once

#include <string>

#include "view/win16.h"

namespace view_tool {

struct ControlLook {
    int rowHeight = 0;
    int barWidth = 0;     // of the vertical scroll bar
    int arrowHeight = 0;  // of its arrows
    int thumbHeight = 0;
    int hbarHeight = 0;  // of the horizontal scroll bar
    // Of each row at the viewer's foot (the status row, a field): the system
    // font's height, 3 pixels above and below it, and a border line.
    int footRowHeight = 0;
    COLORREF highlight = 0;
    COLORREF highlightText = 0;
    COLORREF scrollBar = 0;
};

// With the stock system font, or the font file at the given height in pixels.
ControlLook MeasureLook(bool threeD, const std::string& fontFile = "", int fontPixels = 0);

}  // namespace view_tool
