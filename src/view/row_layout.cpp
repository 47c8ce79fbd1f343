#include "view/row_layout.h"

#include "host/library_values.h"
#include "store/lines.h"
#include "view/list_options.h"
#include "view/scroll_bar_flags.h"
#include "view/vertical_range.h"

bool LayoutNeeded(const ControlRecord* record) {
    return record->VisibleRows == 0 || record->LayoutChanged != 0 || record->SizeChanged != 0;
}

void LayOutRows(HWND window, HCTL control, INT16 avg) {
    ControlRecord* record = DerefControlRecord(control);
    const INT16 fontHeight = LastMetrics.tmHeight;
    const INT16 rowHeight = record->ListStyle == LIST_STYLE_THREE_D ? static_cast<INT16>(fontHeight + 2) : fontHeight;
    record->RowHeight = rowHeight;

    GetWindowRect(window, &LastRect);
    const INT16 height = static_cast<INT16>(LastRect.bottom - LastRect.top);
    const INT16 width = static_cast<INT16>(LastRect.right - LastRect.left);

    INT16 fittedHeight = 0;
    if (record->HScroll != 0) {
        const INT16 barHeight = GetSystemMetrics(SM_CYHSCROLL);
        record->VisibleRows = static_cast<INT16>((height - barHeight) / rowHeight);
        fittedHeight = static_cast<INT16>(record->VisibleRows * rowHeight + barHeight);
    } else {
        record->VisibleRows = static_cast<INT16>(height / rowHeight);
        fittedHeight = static_cast<INT16>(record->VisibleRows * rowHeight);
    }

    if (record->NoResize == 0) {
        SetWindowPos(window, 0, 0, 0, width, fittedHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        record = DerefControlRecord(control);
    }

    if (record->SizeChanged != 0) {
        SetVerticalRange(window, record, REDRAW);
        record->SizeChanged = 0;
    }

    if (record->HScroll == 0) {
        ShowScrollBar(window, SB_HORZ, HIDE);
    } else {
        ShowScrollBar(window, SB_HORZ, SHOW);
        record = DerefControlRecord(control);
        SetColumnRange(record, window, width, avg);
        record->LayoutChanged = 0;
    }
}
