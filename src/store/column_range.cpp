#include "store/lines.h"
#include "view/scroll_bar_flags.h"

void SetColumnRange(const ControlRecord& record, HWND window, INT16 width, INT16 avg) {
    const INT16 columns = static_cast<INT16>(width / avg);
    const INT16 widest = record.WidestLineChars;
    // A narrow list still scrolls by its own width; a wide one two columns past its end.
    const INT16 maximum = widest < columns ? widest : static_cast<INT16>(widest - columns + 2);
    SetScrollRange(window, SB_HORZ, 0, maximum, REDRAW);
}
