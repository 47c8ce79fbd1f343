/*
 * Ends the vertical scroll range at the top of the last full page.
 */
#include "view/vertical_range.h"

void SetVerticalRange(HWND window, const ControlRecord& record, BOOL redraw) {
    if (record.ListCount >= EXACT_SCROLL_LIMIT) return;
    SetScrollRange(window, SB_VERT, 0, static_cast<INT16>(record.ListCount - record.VisibleRows), redraw);
}
