#include "view/scroll_ranges.h"

#include <algorithm>

#include "store/library_values.h"
#include "view/control_font.h"
#include "view/scroll_bar_flags.h"

namespace klova {

namespace {

// A line longer than all before it sets the horizontal range: its width in
// columns, measured with the control's font when there are tab stops.
void NoteLongestLine(ControlRecord& record, HWND window, LPCSTR text, INT16 length) {
    record.MaxLineLength = length;
    record.WidestLineChars = length;
    // Kept as is: a column is as wide as the font that any control measured
    // last, and the range spans the rectangle measured last (library-wide
    // values); only until something has measured a column is one measured now.
    const bool measureMetrics = LastMetrics.tmAveCharWidth <= 0;
    const INT16 tabCount = std::min(INT16{record.TabCount}, MAX_TAB_STOPS);
    INT16 pixels = 0;
    if (measureMetrics || tabCount > 0) {
        HDC dc = GetDC(window);
        HGDIOBJ previous = SelectControlFont(dc, record.Font);
        if (measureMetrics) {
            GetTextMetrics(dc, &LastMetrics);
        }
        if (tabCount > 0) {
            INT16 tabStops[MAX_TAB_STOPS];
            for (INT16 tab = 0; tab < tabCount; ++tab) {
                tabStops[tab] = record.TabStopPixels[tab];
            }
            pixels = static_cast<INT16>(LOWORD(GetTabbedTextExtent(dc, text, length, tabCount, tabStops)));
        }
        SelectObject(dc, previous);
        ReleaseDC(window, dc);
    }
    const INT16 avg = std::max(LastMetrics.tmAveCharWidth, INT16{1});
    if (tabCount > 0) {
        record.WidestLineChars = static_cast<INT16>(pixels / avg);
    }
    SetColumnRange(record, window, static_cast<INT16>(LastRect.right - LastRect.left), avg);
}

}  // namespace

void SetColumnRange(const ControlRecord& record, HWND window, INT16 width, INT16 avg) {
    const INT16 columns = static_cast<INT16>(width / avg);
    const INT16 widest = record.WidestLineChars;
    // Kept as is: a list narrower than the window still scrolls by its own
    // width; a wider one scrolls two columns past its end.
    const INT16 maximum = widest < columns ? widest : static_cast<INT16>(widest - columns + 2);
    SetScrollRange(window, SB_HORZ, 0, maximum, REDRAW);
}

void NoteAppendedLine(ControlRecord& record, HWND window, LPCSTR text, std::size_t length) {
    if (record.MaxLineLength < static_cast<INT16>(length)) {
        NoteLongestLine(record, window, text, static_cast<INT16>(length));
    }
    SetVerticalRange(record, window, NO_REDRAW);
}

}  // namespace klova
