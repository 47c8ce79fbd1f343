/*
 * Maps a window point to the list line drawn there, refreshing the shared LastMetrics on every
 * call, even one that answers -1.
 */
#include "selection/hit_test.h"

#include <cstdint>

#include "view/control_font.h"
#include "view/last_measures.h"

namespace {

constexpr LONG NO_LINE = -1;

void MeasureControlFont(HWND window, const ControlRecord* record) {
    const HDC dc = GetDC(window);
    const HGDIOBJ previousFont = SelectControlFont(dc, record->Font);
    GetTextMetrics(dc, &LastMetrics);
    SelectObject(dc, previousFont);
    ReleaseDC(window, dc);
}

}  // namespace

LONG HitTestLine(HWND window, const ControlRecord* record, POINT point) {
    MeasureControlFont(window, record);
    // RowHeight is 0 until the first run-mode paint has laid out the rows.
    if (record->RowHeight == 0) return NO_LINE;
    const std::int64_t row = static_cast<WORD>(point.y) / record->RowHeight;
    const std::int64_t line = record->TopIndex + row;
    return line >= 0 && line < record->ListCount ? static_cast<LONG>(line) : NO_LINE;
}
