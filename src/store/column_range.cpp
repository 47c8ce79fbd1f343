#include "store/lines.h"
#include "view/scroll_bar_flags.h"

void SetColumnRange(const ControlRecord& record, HWND window, INT16 width, INT16 avg) {
    const INT16 columns = static_cast<INT16>(width / avg);
    const INT16 widest = record.WidestLineChars;
    // Kept as is: a list narrower than the window still scrolls by its own
    // width; a wider one scrolls two columns past its end.
    const INT16 maximum = widest < columns ? widest : static_cast<INT16>(widest - columns + 2);
    SetScrollRange(window, SB_HORZ, 0, maximum, REDRAW);
}
