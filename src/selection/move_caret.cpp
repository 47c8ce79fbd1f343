#include "selection/move_caret.h"

#include <cstdint>

#include "selection/selection_modes.h"

namespace klova {

namespace {

// Wide enough that no step below can overflow, whatever the host stored in
// ListIndex or TopIndex.
using Line = std::int64_t;

Line MovedCaret(const ControlRecord& record, INT16 key) {
    const Line caret = record.ListIndex;
    const Line page = Line{record.VisibleRows} - 1;
    const Line lastLine = Line{record.ListCount} - 1;
    switch (key) {
        case VK_DOWN:
            return caret + 1;
        case VK_NEXT:
            return IsKeyHeld(VK_CONTROL) ? lastLine : caret + page;
        case VK_END:
            return lastLine;
        case VK_UP:
            return caret - 1;
        case VK_PRIOR:
            return IsKeyHeld(VK_CONTROL) ? 0 : caret - page;
        case VK_HOME:
            return 0;
        default:
            return caret;
    }
}

}  // namespace

void MoveCaret(ControlRecord& record, INT16 key) {
    Line caret = MovedCaret(record, key);
    if (caret >= record.ListCount) caret = Line{record.ListCount} - 1;
    // An empty list leaves the caret on line 0.
    if (caret < 0) caret = 0;

    const Line rows = record.VisibleRows;
    Line top = record.TopIndex;
    if (top > caret) top = caret;
    // The caret lands on the last whole row.
    if (caret - top >= rows) top = caret - rows + 1;
    if (top < 0) top = 0;

    record.ListIndex = static_cast<LONG>(caret);
    record.TopIndex = static_cast<LONG>(top);
}

}  // namespace klova
