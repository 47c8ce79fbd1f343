#include "view/paint_control.h"

#include "host/library_values.h"
#include "store/block_record.h"
#include "store/line_store.h"
#include "store/lines.h"
#include "view/control_font.h"
#include "view/design_paint.h"
#include "view/line_buffer.h"
#include "view/list_options.h"
#include "view/parent_background.h"
#include "view/row_drawing.h"
#include "view/row_layout.h"
#include "view/rows_finish.h"
#include "view/run_paint.h"
#include "view/scroll_bar_flags.h"
#include "view/vertical_range.h"

namespace {

// Without a line buffer, or without a store (its list file could not be
// opened), no line can be read: the control shows only its background.
void FillClientArea(HWND window, HDC dc) {
    const HBRUSH background = RequestBackgroundBrush(window, dc);
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, background);
}

void ConvertChangedTabStops(ControlRecord& record, INT16 avg) {
    if (record.TabsChanged == 0) return;
    for (INT16 k = 0; k < record.TabCount; ++k) {
        record.TabStopPixels[k] = static_cast<INT16>(record.TabStops[k] * avg);
    }
    record.TabsChanged = 0;
}

// The line buffer, the context with the control's font selected and the font
// measured; false when no line can be read. Then, as every run-mode paint
// starts, the vertical range of a short list and the changed tab stops.
bool BeginRunPaint(RunPaint& paint, ControlRecord& record) {
    paint.lineBuffer = AllocateLineBuffer(FetchBufferBytes(record, FetchVariant::Painting));
    paint.dc = GetDC(paint.window);
    paint.previousFont = SelectControlFont(paint.dc, record.Font);
    GetTextMetrics(paint.dc, &LastMetrics);
    paint.avg = LastMetrics.tmAveCharWidth;
    paint.cellHeight = LastMetrics.tmHeight;
    if (paint.lineBuffer == nullptr || !HasLineStore(record)) return false;

    SetVerticalRange(paint.window, record, REDRAW);
    ConvertChangedTabStops(record, paint.avg);
    return true;
}

// Kept as is: the record holds the stops' drawing positions, moved left
// with the horizontal scroll position, though the rows are drawn (and lines
// measured) from the stops in columns, counted from each text's own start.
void PlaceTabStops(RunPaint& paint, ControlRecord& record) {
    paint.hpos = record.HScroll != 0 ? GetScrollPos(paint.window, SB_HORZ) : static_cast<INT16>(0);
    for (INT16 k = 0; k < record.TabCount; ++k) {
        record.TabStopPixels[k] = static_cast<INT16>((record.TabStops[k] - paint.hpos) * paint.avg);
    }
}

bool VerticalBarWanted(const ControlRecord& record) {
    return record.VisibleRows < record.ListCount ||
           ((record.OptionFlags & LO_FREETOPINDEX) != 0 && record.TopIndex > 0);
}

void TakeColoursAndTools(RunPaint& paint, const ControlRecord& record) {
    paint.normalText = GetTextColor(paint.dc);
    paint.normalBack = GetBkColor(paint.dc);
    paint.highlight = GetSysColor(COLOR_HIGHLIGHT);
    paint.highlightText = GetSysColor(COLOR_HIGHLIGHTTEXT);
    paint.highlightBrush = CreateSolidBrush(paint.highlight);
    paint.lightPen = CreatePen(PS_SOLID, 1, record.LightLineColor);
    paint.shadowPen = CreatePen(PS_SOLID, 1, record.ShadowLineColor);
}

void GiveBackTools(const RunPaint& paint) {
    DeleteObject(paint.highlightBrush);
    DeleteObject(paint.lightPen);
    DeleteObject(paint.shadowPen);
}

void ReleasePaintResources(const RunPaint& paint) {
    FreeLineBuffer(paint.lineBuffer);
    SelectObject(paint.dc, paint.previousFont);
    ReleaseDC(paint.window, paint.dc);
}

// The rows and what follows them, on the locked block buffer. Showing the
// bar and asking the parent for its brush may move the record; the rows are
// drawn on the record as it stands after them.
void DrawList(RunPaint& paint, ControlRef control, BlockRecord* block) {
    GetClientRect(paint.window, &LastRect);
    paint.right = LastRect.right;
    paint.bottom = LastRect.bottom;

    ShowScrollBar(paint.window, SB_VERT, VerticalBarWanted(control.Record()) ? SHOW : HIDE);
    paint.background = RequestBackgroundBrush(paint.window, paint.dc);

    ControlRecord& record = control.Record();
    TakeColoursAndTools(paint, record);
    DrawRows(paint, record, block);
    FinishRows(paint, record);
}

void PaintRunMode(ControlRef control) {
    RunPaint paint;
    paint.window = control.Window();
    if (!BeginRunPaint(paint, control.Record())) {
        FillClientArea(paint.window, paint.dc);
        ReleasePaintResources(paint);
        return;
    }
    if (LayoutNeeded(control.Record())) LayOutRows(control, paint.avg);
    PlaceTabStops(paint, control.Record());

    const HGLOBAL blockBuffer = control->BlockBuffer;
    DrawList(paint, control, LockBlockBuffer(blockBuffer));

    GiveBackTools(paint);
    ReleasePaintResources(paint);
    GlobalUnlock(blockBuffer);
}

}  // namespace

void PaintControl(ControlRef control) {
    // Kept as is: the mode is the latest creation's, of whichever control, so
    // a run-mode control paints as in design mode after a design-mode creation.
    if (RecordedHostMode == MODE_RUN) {
        PaintRunMode(control);
    } else {
        PaintDesignMode(control);
    }
}
