#include "view/rows_finish.h"

#include "store/list_options.h"

namespace klova {

namespace {

void DrawBoundaryLine(const RunPaint& paint, HPEN pen, INT16 y) {
    SelectObject(paint.dc, pen);
    MoveTo(paint.dc, 0, y);
    LineTo(paint.dc, paint.right, y);
}

// A shadow line just above and a light line just below every row boundary.
void DrawThreeDLines(const RunPaint& paint, const ControlRecord& record) {
    const HGDIOBJ previousPen = SelectObject(paint.dc, paint.shadowPen);
    for (INT16 k = 0; k < record.VisibleRows; ++k) {
        const INT16 boundary = static_cast<INT16>((k + 1) * record.RowHeight);
        DrawBoundaryLine(paint, paint.shadowPen, static_cast<INT16>(boundary - 1));
        DrawBoundaryLine(paint, paint.lightPen, static_cast<INT16>(boundary + 1));
    }
    SelectObject(paint.dc, previousPen);
}

}  // namespace

void FinishRows(const RunPaint& paint, const ControlRecord& record) {
    if (record.ListStyle == LIST_STYLE_THREE_D && record.ListCount > 0) DrawThreeDLines(paint, record);

    // Kept as is: the fill starts at ListCount rows from the top whatever
    // TopIndex is, and covers the Three D lines just drawn below it.
    if (record.VisibleRows > record.ListCount) {
        RECT below;
        SetRect(&below, 0, static_cast<INT16>(record.ListCount * record.RowHeight), paint.right, paint.bottom);
        FillRect(paint.dc, &below, paint.background);
    }

    if (record.HasFocus == 1 && paint.focusRecorded) DrawFocusRect(paint.dc, &paint.focus);
}

}  // namespace klova
