#include "view/row_layout.h"

#include "store/library_values.h"
#include "store/lines.h"
#include "store/list_options.h"
#include "view/scroll_bar_flags.h"
#include "view/scroll_ranges.h"

namespace klova {

namespace {

// The window's outer size as the layout measured it, and the height that fits whole rows.
struct FittedWindow {
    INT16 width;
    INT16 fittedHeight;
};

// Row height and visible rows from the font just measured and the window's
// outer rectangle, which goes into LastRect.
FittedWindow FitRows(ControlRecord& record, HWND window) {
    const INT16 fontHeight = LastMetrics.tmHeight;
    const INT16 rowHeight = record.ListStyle == LIST_STYLE_THREE_D ? static_cast<INT16>(fontHeight + 2) : fontHeight;
    record.RowHeight = rowHeight;

    GetWindowRect(window, &LastRect);
    const INT16 height = static_cast<INT16>(LastRect.bottom - LastRect.top);
    const INT16 width = static_cast<INT16>(LastRect.right - LastRect.left);

    if (record.HScroll != 0) {
        const INT16 barHeight = GetSystemMetrics(SM_CYHSCROLL);
        record.VisibleRows = static_cast<INT16>((height - barHeight) / rowHeight);
        return {width, static_cast<INT16>(record.VisibleRows * rowHeight + barHeight)};
    }
    record.VisibleRows = static_cast<INT16>(height / rowHeight);
    return {width, static_cast<INT16>(record.VisibleRows * rowHeight)};
}

}  // namespace

bool LayoutNeeded(const ControlRecord& record) {
    return record.VisibleRows == 0 || record.LayoutChanged != 0 || record.SizeChanged != 0;
}

void LayOutRows(ControlRef control, INT16 avg) {
    const HWND window = control.Window();
    const FittedWindow fitted = FitRows(control.Record(), window);
    if (control->NoResize == 0) {
        SetWindowPos(window, 0, 0, 0, fitted.width, fitted.fittedHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    // The resize has come back as WM_SIZE by now.
    if (control->SizeChanged != 0) {
        SetVerticalRange(control.Record(), window, REDRAW);
        control->SizeChanged = 0;
    }

    // Kept as is: without HScroll LayoutChanged stays set, so every paint lays
    // the rows out again.
    if (control->HScroll == 0) {
        ShowScrollBar(window, SB_HORZ, HIDE);
    } else {
        ShowScrollBar(window, SB_HORZ, SHOW);
        SetColumnRange(control.Record(), window, fitted.width, avg);
        control->LayoutChanged = 0;
    }
}

}  // namespace klova
