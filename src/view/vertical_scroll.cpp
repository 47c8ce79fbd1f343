#include "view/vertical_scroll.h"

#include <algorithm>
#include <cstdint>

#include "store/library_values.h"
#include "store/list_options.h"
#include "view/paint_control.h"
#include "view/scroll_bar_flags.h"
#include "view/scroll_ranges.h"

namespace klova {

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

// The TopIndex that shows the last full page, or 0 for a list shorter than one.
LONG LastFullPageTop(const ControlRecord& record) {
    return std::max(record.ListCount - record.VisibleRows, LONG{0});
}

// Whether rows below the last line would be empty. Widened: the TopIndex
// property can hold any 32-bit value.
bool PastLastFullPage(const ControlRecord& record) {
    return std::int64_t{record.TopIndex} + record.VisibleRows > record.ListCount;
}

bool FreeTopIndex(const ControlRecord& record) {
    return (record.OptionFlags & LO_FREETOPINDEX) != 0;
}

// With a free TopIndex, scrolling down stops as soon as the last line is visible.
bool FreeTopIndexStopsDown(const ControlRecord& record) {
    return FreeTopIndex(record) && (record.VisibleRows >= record.ListCount ||
                                    std::int64_t{record.TopIndex} + record.VisibleRows >= record.ListCount);
}

bool LineUp(ControlRecord& record) {
    if (record.TopIndex <= 0) return false;
    record.TopIndex -= 1;
    return true;
}

bool LineDown(ControlRecord& record) {
    if (record.TopIndex >= record.ListCount - record.VisibleRows || FreeTopIndexStopsDown(record)) return false;
    record.TopIndex += 1;
    return true;
}

// A step by a line paints first and sets the thumb after.
void PaintThenSetThumb(ControlRef control, VerticalRange range) {
    PaintControl(control);
    SetVerticalThumb(control.Window(), ThumbFromTopIndex(control.Record(), range.maximum));
}

void PageUp(ControlRecord& record, HWND window, VerticalRange range) {
    const std::int64_t pageAbove = std::int64_t{record.TopIndex} - record.VisibleRows;
    if (pageAbove < 0) {
        record.TopIndex = 0;
        SetVerticalThumb(window, range.minimum);
    } else {
        record.TopIndex = static_cast<LONG>(pageAbove);
        SetVerticalThumb(window, ThumbFromTopIndex(record, range.maximum));
    }
}

// Without the option, a page down with the last line in view goes back to the
// last full page. False when it does not move at all.
// Kept as is: a page down steps by the whole rows of the client area just
// measured, a page up by VisibleRows.
bool PageDown(ControlRecord& record, HWND window, VerticalRange range, INT16 page) {
    if (FreeTopIndexStopsDown(record)) return false;
    if (record.ListCount - record.VisibleRows < std::int64_t{record.TopIndex} + record.VisibleRows) {
        record.TopIndex = LastFullPageTop(record);
        SetVerticalThumb(window, range.maximum);
    } else {
        record.TopIndex += page;
        SetVerticalThumb(window, ThumbFromTopIndex(record, range.maximum));
    }
    return true;
}

void TrackThumb(ControlRecord& record, HWND window, VerticalRange range, WORD thumb) {
    record.TopIndex = TopIndexFromThumb(record, thumb, range.maximum);
    if (!FreeTopIndex(record) && PastLastFullPage(record)) record.TopIndex = record.ListCount - record.VisibleRows;
    if (record.TopIndex < 0) record.TopIndex = 0;
    SetVerticalThumb(window, static_cast<INT16>(thumb));
}

// The page moves and the thumb follows; false for a code that moves nothing.
bool MovePage(ControlRecord& record, HWND window, VerticalRange range, WORD code, WORD thumb, INT16 page) {
    switch (code) {
        case SB_PAGEUP:
            PageUp(record, window, range);
            return true;
        case SB_PAGEDOWN:
            return PageDown(record, window, range, page);
        case SB_THUMBTRACK:
            TrackThumb(record, window, range, thumb);
            return true;
        default:
            return false;
    }
}

// Whole rows of the client area, measured into LastRect; none before the
// first layout has given the rows a height.
INT16 MeasurePage(const ControlRecord& record, HWND window) {
    GetClientRect(window, &LastRect);
    const auto rowHeight = static_cast<INT16>(record.RowHeight);
    if (rowHeight == 0) return 0;
    return static_cast<INT16>((LastRect.bottom - LastRect.top) / rowHeight);
}

// The TopIndex the host stored, held to the list unless it is free, and the thumb set from it.
void PlaceTopIndex(ControlRecord& record, HWND window) {
    const VerticalRange range = ReadVerticalRange(window);
    if (record.TopIndex < 0) record.TopIndex = 0;
    if (!FreeTopIndex(record)) {
        if (PastLastFullPage(record)) record.TopIndex = LastFullPageTop(record);
        SetVerticalThumb(window, ThumbFromTopIndex(record, range.maximum));
    } else {
        SetVerticalThumb(window, PastLastFullPage(record) ? range.maximum : ThumbFromTopIndex(record, range.maximum));
    }
}

}  // namespace

void UpdateVerticalThumb(const ControlRecord& record, HWND window) {
    const VerticalRange range = ReadVerticalRange(window);
    SetVerticalThumb(window, ThumbFromTopIndex(record, range.maximum));
}

void ScrollRows(ControlRef control, WORD code, WORD thumb) {
    const HWND window = control.Window();
    const VerticalRange range = ReadVerticalRange(window);
    const INT16 page = MeasurePage(control.Record(), window);
    switch (code) {
        case SB_LINEUP:
            if (LineUp(control.Record())) PaintThenSetThumb(control, range);
            break;
        case SB_LINEDOWN:
            if (LineDown(control.Record())) PaintThenSetThumb(control, range);
            break;
        default:
            if (MovePage(control.Record(), window, range, code, thumb, page)) PaintControl(control);
            break;
    }
}

void ApplyTopIndex(ControlRef control) {
    PlaceTopIndex(control.Record(), control.Window());
    PaintControl(control);
}

}  // namespace klova
