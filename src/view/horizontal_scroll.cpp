#include "view/horizontal_scroll.h"

#include <algorithm>
#include <optional>

#include "host/messages.h"
#include "store/library_values.h"
#include "view/drawing_context.h"
#include "view/paint_control.h"
#include "view/scroll_bar_flags.h"

namespace klova {

namespace {

constexpr int PAGE_COLUMNS = 10;

// The position a code moves to, or none for a code that leaves it alone.
// Computed wider than 16 bits so that a step near the end of the range stops
// at the maximum instead of wrapping round to the far side.
std::optional<INT16> NewColumnPosition(WORD code, INT16 pos, INT16 maximum, WORD thumb) {
    switch (code) {
        case SB_LINELEFT:
            return static_cast<INT16>(std::max(pos - 1, 0));
        case SB_LINERIGHT:
            return static_cast<INT16>(std::min(pos + 1, int{maximum}));
        case SB_PAGELEFT:
            return static_cast<INT16>(std::max(pos - PAGE_COLUMNS, 0));
        case SB_PAGERIGHT:
            return static_cast<INT16>(std::min(pos + PAGE_COLUMNS, int{maximum}));
        case SB_THUMBTRACK:
            return static_cast<INT16>(thumb);
        default:
            return std::nullopt;
    }
}

// The event's one parameter, "left_twips As Single", passed by address.
void FireHScroll(HCTL control, INT16 leftPixels) {
    float leftTwips = static_cast<float>(HostXPixelsToTwips(leftPixels));
    void* parameters[] = {&leftTwips};
    HostFireEvent(control, EVENT_HSCROLL, parameters);
}

}  // namespace

void ScrollColumns(ControlRef control, WORD code, WORD thumb) {
    const HWND window = control.Window();
    const INT16 pos = GetScrollPos(window, SB_HORZ);
    INT16 minimum = 0;
    INT16 maximum = 0;
    GetScrollRange(window, SB_HORZ, &minimum, &maximum);
    if (const std::optional<INT16> next = NewColumnPosition(code, pos, maximum, thumb)) {
        SetScrollPos(window, SB_HORZ, *next, REDRAW);
    }
    PaintControl(control);
    MeasureControlFont(window, control->Font);
    // Kept as is: the event tells where the rows stood before this scroll,
    // not where they stand now.
    FireHScroll(control.Handle(), static_cast<INT16>(pos * LastMetrics.tmAveCharWidth));
}

}  // namespace klova
