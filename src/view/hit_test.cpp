#include "view/hit_test.h"

#include <cstdint>

#include "view/drawing_context.h"

namespace klova {

LONG HitTestLine(const ControlRecord& record, HWND window, POINT point) {
    MeasureControlFont(window, record.Font);
    // RowHeight is 0 until the first run-mode paint has laid out the rows.
    if (record.RowHeight == 0) return NO_LINE;
    // Kept as is: y is read as unsigned 16 bits, so a point above the client
    // area counts as far below it.
    const std::int64_t row = static_cast<WORD>(point.y) / record.RowHeight;
    const std::int64_t line = record.TopIndex + row;
    return line >= 0 && line < record.ListCount ? static_cast<LONG>(line) : NO_LINE;
}

}  // namespace klova
