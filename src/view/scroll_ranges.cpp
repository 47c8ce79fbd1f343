#include "view/scroll_ranges.h"

#include <algorithm>
#include <cstdint>

#include "store/library_values.h"
#include "view/drawing_context.h"
#include "view/scroll_bar_flags.h"
#include "view/text_columns.h"

namespace klova {

namespace {

bool Proportional(const ControlRecord& record) {
    return record.ListCount >= EXACT_SCROLL_LIMIT;
}

// The x87 conversion toward zero: a value outside the 32-bit range, or none
// at all, gives the integer indefinite, where a plain cast would be undefined.
LONG TruncateToLong(long double value) {
    constexpr long double BELOW_RANGE = static_cast<long double>(INT32_MIN) - 1.0L;
    constexpr long double ABOVE_RANGE = static_cast<long double>(INT32_MAX) + 1.0L;
    if (!(value > BELOW_RANGE && value < ABOVE_RANGE)) return INT32_MIN;
    return static_cast<LONG>(value);
}

// The average width of the font measured last, and 1 before any was.
INT16 ColumnWidth() {
    return std::max(LastMetrics.tmAveCharWidth, INT16{1});
}

// A line longer than all before it sets the horizontal range: its width in
// columns, measured with the control's font when there are tab stops, up to
// the 32,767 columns a scroll position can reach.
void NoteLongestLine(ControlRecord& record, HWND window, LPCSTR text, INT16 length) {
    record.MaxLineLength = length;
    record.WidestLineChars = length;
    // Kept as is: a column is as wide as the font that any control measured
    // last, and the range spans the rectangle measured last (library-wide
    // values); only until something has measured a column is one measured now.
    const bool measureMetrics = LastMetrics.tmAveCharWidth <= 0;
    const INT16 tabCount = std::min(INT16{record.TabCount}, MAX_TAB_STOPS);
    std::int32_t pixels = 0;
    if (measureMetrics || tabCount > 0) {
        HDC dc = GetDC(window);
        HGDIOBJ previous = SelectControlFont(dc, record.Font);
        if (measureMetrics) {
            GetTextMetrics(dc, &LastMetrics);
        }
        if (tabCount > 0) {
            pixels = TextWidth(dc, text, length, TextTabs(record.TabStops, tabCount, ColumnWidth()));
        }
        SelectObject(dc, previous);
        ReleaseDC(window, dc);
    }
    const INT16 avg = ColumnWidth();
    if (tabCount > 0) {
        record.WidestLineChars = static_cast<INT16>(std::min(pixels / avg, std::int32_t{INT16_MAX}));
    }
    SetColumnRange(record, window, static_cast<INT16>(LastRect.right - LastRect.left), avg);
}

}  // namespace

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

void NoteAppendedLine(ControlRecord& record, HWND window, LPCSTR text, std::size_t length) {
    if (record.MaxLineLength < static_cast<INT16>(length)) {
        NoteLongestLine(record, window, text, static_cast<INT16>(length));
    }
    SetVerticalRange(record, window, NO_REDRAW);
}

INT16 ThumbFromTopIndex(const ControlRecord& record, INT16 rangeMaximum) {
    if (!Proportional(record)) return static_cast<INT16>(record.TopIndex);
    const LONG lines = record.ListCount - record.VisibleRows;
    if (lines == 0) return 0;
    const long double share = static_cast<long double>(record.TopIndex) / static_cast<long double>(lines);
    return static_cast<INT16>(TruncateToLong(share * static_cast<long double>(rangeMaximum)));
}

// Kept as is: the product is truncated, so the thumb at the range maximum can
// give ListCount - VisibleRows - 1 for some list lengths.
LONG TopIndexFromThumb(const ControlRecord& record, WORD thumb, INT16 rangeMaximum) {
    if (!Proportional(record)) return thumb;
    if (rangeMaximum == 0) return 0;
    const LONG lines = record.ListCount - record.VisibleRows;
    const long double linesPerStep = static_cast<long double>(lines) / static_cast<long double>(rangeMaximum);
    return TruncateToLong(linesPerStep * static_cast<long double>(thumb));
}

}  // namespace klova
