#include <algorithm>
#include <cstdint>

#include "store/lines.h"
#include "view/scroll_bar_flags.h"

void SetColumnRange(const ControlRecord& record, HWND window, INT16 width, INT16 avg) {
    const INT16 columns = static_cast<INT16>(width / avg);
    const INT16 widest = record.WidestLineChars;
    // Kept as is: a list narrower than the window still scrolls by its own
    // width; a wider one scrolls two columns past its end.
    // Wider than 16 bits, so that the widest line near 32,767 columns keeps
    // the range at its 16-bit end rather than wrapping it.
    const int maximum = widest < columns ? widest : std::min(widest - columns + 2, int{INT16_MAX});
    SetScrollRange(window, SB_HORZ, 0, static_cast<INT16>(maximum), REDRAW);
}
