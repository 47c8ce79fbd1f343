#include "selection/mouse_selection.h"

#include <algorithm>

#include "selection/selected_flags.h"
#include "selection/selection_modes.h"
#include "store/line_store.h"
#include "store/list_options.h"

namespace klova {

namespace {

// Shift selects from the anchor, Ctrl adds the line, a plain click selects it
// alone; the clicked line becomes caret and anchor.
// Kept as is: None mode takes Shift and Ctrl clicks exactly as Extended mode
// does, so several lines can end up selected in it.
void ClickRanged(ControlRecord& record, LONG line) {
    if (IsKeyHeld(VK_SHIFT)) {
        const LONG anchor = record.AnchorIndex;
        ClearAllSelected(record);
        SetRangeSelected(record, std::min(anchor, line), std::max(anchor, line), 1);
    } else if (IsKeyHeld(VK_CONTROL)) {
        // Kept as is: Ctrl+click only ever selects; on a selected line it clears nothing.
        SetLineSelected(record, line, 1);
    } else {
        ClearAllSelected(record);
        SetLineSelected(record, line, 1);
    }
    record.ListIndex = line;
    record.AnchorIndex = line;
}

// Simple mode: a click toggles the line and moves the caret to it.
void ClickSimple(ControlRecord& record, LONG line) {
    ToggleSelected(record, line);
    record.ListIndex = line;
}

// Extended mode: the lines between the old caret and the pointer are selected
// when the pointer moves away from the anchor and cleared when it comes back.
void SweepExtended(ControlRecord& record, LONG line) {
    const LONG anchor = record.AnchorIndex;
    const LONG caret = record.ListIndex;
    if (line > anchor) {
        if (caret < line) {
            SetRangeSelected(record, caret, line, 1);
        } else {
            SetRangeSelected(record, line + 1, caret, 0);
        }
    } else if (line < anchor) {
        if (caret > line) {
            SetRangeSelected(record, line, caret, 1);
        } else {
            SetRangeSelected(record, caret, line - 1, 0);
        }
    } else if (caret < line) {
        SetRangeSelected(record, caret, line - 1, 0);
    } else {
        SetRangeSelected(record, line + 1, caret, 0);
    }
    record.ListIndex = line;
}

// None mode: the selection follows the pointer, and so does the anchor.
void DragSingle(ControlRecord& record, LONG line) {
    SetLineSelected(record, record.ListIndex, 0);
    SetLineSelected(record, line, 1);
    record.ListIndex = line;
    record.AnchorIndex = line;
}

}  // namespace

void PressLine(ControlRecord& record, LONG line) {
    switch (record.MultiSelect) {
        case MULTISELECT_NONE:
        case MULTISELECT_EXTENDED:
            ClickRanged(record, line);
            break;
        case MULTISELECT_SIMPLE:
            ClickSimple(record, line);
            break;
        default:
            break;
    }
}

bool SweepToLine(ControlRecord& record, LONG line) {
    switch (record.MultiSelect) {
        case MULTISELECT_NONE:
            DragSingle(record, line);
            return true;
        case MULTISELECT_EXTENDED:
            SweepExtended(record, line);
            return true;
        default:
            // Simple mode: dragging inside the window changes nothing.
            return false;
    }
}

bool DragTickMoves(const ControlRecord& record, WPARAM timer) {
    if (!HasLineStore(record)) return false;
    // With TopIndex free and the whole list in view there is nothing to scroll to.
    if ((record.OptionFlags & LO_FREETOPINDEX) != 0 && record.VisibleRows >= record.ListCount) return false;
    return timer == record.TimerId;
}

}  // namespace klova
