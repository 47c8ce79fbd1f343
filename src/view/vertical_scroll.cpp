#include "view/vertical_scroll.h"

#include <algorithm>
#include <cstdint>

#include "host/library_values.h"
#include "view/list_options.h"
#include "view/paint_control.h"
#include "view/scroll_bar_flags.h"
#include "view/vertical_range.h"

namespace {

struct VerticalRange {
    INT16 minimum = 0;
    INT16 maximum = 0;
};

VerticalRange ReadVerticalRange(HWND window) {
    VerticalRange range;
    GetScrollRange(window, SB_VERT, &range.minimum, &range.maximum);
    return range;
}

void SetVerticalThumb(HWND window, INT16 thumb) {
    SetScrollPos(window, SB_VERT, thumb, REDRAW);
}

bool Proportional(const ControlRecord* record) {
    return record->ListCount >= EXACT_SCROLL_LIMIT;
}

// The x87 conversion toward zero: a value outside the 32-bit range, or none
// at all, gives the integer indefinite, where a plain cast would be undefined.
LONG TruncateToLong(long double value) {
    constexpr long double BELOW_RANGE = static_cast<long double>(INT32_MIN) - 1.0L;
    constexpr long double ABOVE_RANGE = static_cast<long double>(INT32_MAX) + 1.0L;
    if (!(value > BELOW_RANGE && value < ABOVE_RANGE)) return INT32_MIN;
    return static_cast<LONG>(value);
}

// The TopIndex that shows the last full page, or 0 for a list shorter than one.
LONG LastFullPageTop(const ControlRecord* record) {
    return std::max(record->ListCount - record->VisibleRows, LONG{0});
}

// Whether rows below the last line would be empty. Widened: the TopIndex
// property can hold any 32-bit value.
bool PastLastFullPage(const ControlRecord* record) {
    return std::int64_t{record->TopIndex} + record->VisibleRows > record->ListCount;
}

bool FreeTopIndex(const ControlRecord* record) {
    return (record->OptionFlags & LO_FREETOPINDEX) != 0;
}

// With a free TopIndex, scrolling down stops as soon as the last line is visible.
bool FreeTopIndexStopsDown(const ControlRecord* record) {
    return FreeTopIndex(record) && (record->VisibleRows >= record->ListCount ||
                                    std::int64_t{record->TopIndex} + record->VisibleRows >= record->ListCount);
}

void LineUp(HWND window, HCTL control, ControlRecord* record, VerticalRange range) {
    if (record->TopIndex <= 0) return;
    record->TopIndex -= 1;
    PaintControl(window, control, record);
    SetVerticalThumb(window, ThumbFromTopIndex(DerefControlRecord(control), range.maximum));
}

void LineDown(HWND window, HCTL control, ControlRecord* record, VerticalRange range) {
    if (record->TopIndex >= record->ListCount - record->VisibleRows || FreeTopIndexStopsDown(record)) return;
    record->TopIndex += 1;
    PaintControl(window, control, record);
    SetVerticalThumb(window, ThumbFromTopIndex(DerefControlRecord(control), range.maximum));
}

void PageUp(HWND window, HCTL control, ControlRecord* record, VerticalRange range) {
    const std::int64_t pageAbove = std::int64_t{record->TopIndex} - record->VisibleRows;
    if (pageAbove < 0) {
        record->TopIndex = 0;
        SetVerticalThumb(window, range.minimum);
    } else {
        record->TopIndex = static_cast<LONG>(pageAbove);
        SetVerticalThumb(window, ThumbFromTopIndex(record, range.maximum));
    }
    PaintControl(window, control, record);
}

// Without the option, a page down with the last line in view goes back to the
// last full page.
void PageDown(HWND window, HCTL control, ControlRecord* record, VerticalRange range, INT16 page) {
    if (FreeTopIndexStopsDown(record)) return;
    if (record->ListCount - record->VisibleRows < std::int64_t{record->TopIndex} + record->VisibleRows) {
        record->TopIndex = LastFullPageTop(record);
        SetVerticalThumb(window, range.maximum);
    } else {
        record->TopIndex += page;
        SetVerticalThumb(window, ThumbFromTopIndex(record, range.maximum));
    }
    PaintControl(window, control, record);
}

void TrackThumb(HWND window, HCTL control, ControlRecord* record, VerticalRange range, WORD thumb) {
    record->TopIndex = TopIndexFromThumb(record, thumb, range.maximum);
    if (!FreeTopIndex(record) && PastLastFullPage(record)) record->TopIndex = record->ListCount - record->VisibleRows;
    if (record->TopIndex < 0) record->TopIndex = 0;
    SetVerticalThumb(window, static_cast<INT16>(thumb));
    PaintControl(window, control, record);
}

// Whole rows of the client area, measured into LastRect; none before the
// first layout has given the rows a height.
INT16 MeasurePage(HWND window, const ControlRecord* record) {
    GetClientRect(window, &LastRect);
    const auto rowHeight = static_cast<INT16>(record->RowHeight);
    if (rowHeight == 0) return 0;
    return static_cast<INT16>((LastRect.bottom - LastRect.top) / rowHeight);
}

}  // namespace

INT16 ThumbFromTopIndex(const ControlRecord* record, INT16 rangeMaximum) {
    if (!Proportional(record)) return static_cast<INT16>(record->TopIndex);
    const LONG lines = record->ListCount - record->VisibleRows;
    if (lines == 0) return 0;
    const long double share = static_cast<long double>(record->TopIndex) / static_cast<long double>(lines);
    return static_cast<INT16>(TruncateToLong(share * static_cast<long double>(rangeMaximum)));
}

LONG TopIndexFromThumb(const ControlRecord* record, WORD thumb, INT16 rangeMaximum) {
    if (!Proportional(record)) return thumb;
    if (rangeMaximum == 0) return 0;
    const LONG lines = record->ListCount - record->VisibleRows;
    const long double linesPerStep = static_cast<long double>(lines) / static_cast<long double>(rangeMaximum);
    return TruncateToLong(linesPerStep * static_cast<long double>(thumb));
}

void UpdateVerticalThumb(HWND window, const ControlRecord* record) {
    const VerticalRange range = ReadVerticalRange(window);
    SetVerticalThumb(window, ThumbFromTopIndex(record, range.maximum));
}

void ScrollRows(HWND window, HCTL control, ControlRecord* record, WORD code, WORD thumb) {
    const VerticalRange range = ReadVerticalRange(window);
    const INT16 page = MeasurePage(window, record);
    switch (code) {
        case SB_LINEUP:
            LineUp(window, control, record, range);
            break;
        case SB_LINEDOWN:
            LineDown(window, control, record, range);
            break;
        case SB_PAGEUP:
            PageUp(window, control, record, range);
            break;
        case SB_PAGEDOWN:
            PageDown(window, control, record, range, page);
            break;
        case SB_THUMBTRACK:
            TrackThumb(window, control, record, range, thumb);
            break;
        default:
            break;
    }
}

void ApplyTopIndex(HWND window, HCTL control, ControlRecord* record) {
    const VerticalRange range = ReadVerticalRange(window);
    if (record->TopIndex < 0) record->TopIndex = 0;
    if (!FreeTopIndex(record)) {
        if (PastLastFullPage(record)) record->TopIndex = LastFullPageTop(record);
        SetVerticalThumb(window, ThumbFromTopIndex(record, range.maximum));
    } else {
        SetVerticalThumb(window, PastLastFullPage(record) ? range.maximum : ThumbFromTopIndex(record, range.maximum));
    }
    PaintControl(window, control, record);
}
