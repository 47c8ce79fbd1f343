#include "selection/select_by_key.h"

#include "selection/move_caret.h"
#include "selection/selected_flags.h"
#include "selection/selection_modes.h"

namespace klova {

namespace {

// In None mode the selection follows the caret.
// Kept as is: the anchor stays on the line of the last click or drag, so a
// Shift+click after moving by keys selects from there.
void MoveSelectedCaret(ControlRecord& record, INT16 key) {
    SetLineSelected(record, record.ListIndex, 0);
    MoveCaret(record, key);
    SetLineSelected(record, record.ListIndex, 1);
}

// With the button held (a drag beyond the window's edge), the two rows at the
// edge the caret moves toward are cleared when the anchor lies beyond them.
// Kept as is: with the anchor below the view and the caret on the bottom row,
// those two rows are the caret line just selected and the line above it.
void TrimDraggedEdge(ControlRecord& record, INT16 key) {
    const LONG top = record.TopIndex;
    if (key == VK_UP && top > record.AnchorIndex) {
        SetRangeSelected(record, top, top + 1, 0);
    } else if (key == VK_DOWN) {
        const LONG belowView = top + record.VisibleRows;
        if (belowView <= record.AnchorIndex) SetRangeSelected(record, belowView - 2, belowView - 1, 0);
    }
}

// With Shift, the lines between anchor and caret are extended or trimmed.
// Kept as is: the page ranges span VisibleRows + 1 lines around the new caret,
// also after Ctrl+Page Up/Down jumped to the first or last line; Home and End
// add only the new caret line, not the lines between.
void ShiftSelection(ControlRecord& record, INT16 key) {
    const LONG caret = record.ListIndex;
    const LONG anchor = record.AnchorIndex;
    const LONG rows = record.VisibleRows;
    switch (key) {
        case VK_PRIOR:
            if (caret >= anchor) {
                SetRangeSelected(record, caret + 1, caret + rows + 1, 0);
            } else {
                SetRangeSelected(record, caret, caret + rows, 1);
            }
            break;
        case VK_NEXT:
            if (caret <= anchor) {
                SetRangeSelected(record, caret - rows - 1, caret - 1, 0);
            } else {
                SetRangeSelected(record, caret - rows, caret, 1);
            }
            break;
        case VK_UP:
            if (caret >= anchor) SetLineSelected(record, caret + 1, 0);
            break;
        case VK_DOWN:
            if (caret <= anchor) SetLineSelected(record, caret - 1, 0);
            break;
        default:
            break;
    }
}

void MoveExtendedCaret(ControlRecord& record, INT16 key) {
    MoveCaret(record, key);
    const bool dragging = IsKeyHeld(VK_LBUTTON);
    const bool extending = IsKeyHeld(VK_SHIFT);
    if (!dragging && !extending) {
        ClearAllSelected(record);
        record.AnchorIndex = record.ListIndex;
    }
    SetLineSelected(record, record.ListIndex, 1);
    if (dragging) TrimDraggedEdge(record, key);
    if (extending) ShiftSelection(record, key);
}

}  // namespace

void SelectByKey(ControlRecord& record, INT16 key) {
    switch (record.MultiSelect) {
        case MULTISELECT_NONE:
            MoveSelectedCaret(record, key);
            break;
        case MULTISELECT_SIMPLE:
            MoveCaret(record, key);
            break;
        case MULTISELECT_EXTENDED:
            MoveExtendedCaret(record, key);
            break;
        default:
            break;
    }
}

bool ToggleCaretLine(ControlRecord& record) {
    if (record.MultiSelect != MULTISELECT_SIMPLE) return false;
    ToggleSelected(record, record.ListIndex);
    return true;
}

}  // namespace klova
