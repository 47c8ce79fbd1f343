// The vertical range rule: 0 .. ListCount - VisibleRows (16 bits), set only
// while the list is short enough for thumb positions to be line indexes.
// Kept as is: from 10000 lines on the range keeps the maximum set last, while
// the list was shorter, and thumb positions are mapped in proportion to it.
#pragma once

#include "store/control_record.h"
#include "view/win16.h"

constexpr LONG EXACT_SCROLL_LIMIT = 10000;

// Inline, as every append asks and, past the limit, that is all it does.
inline void SetVerticalRange(HWND window, const ControlRecord& record, BOOL redraw) {
    if (record.ListCount >= EXACT_SCROLL_LIMIT) return;
    SetScrollRange(window, SB_VERT, 0, static_cast<INT16>(record.ListCount - record.VisibleRows), redraw);
}
