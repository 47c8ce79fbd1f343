#include "selection/mouse_selection.h"

#include <algorithm>

#include "host/library_values.h"
#include "selection/hit_test.h"
#include "selection/select_by_key.h"
#include "selection/selected_flags.h"
#include "selection/selection_modes.h"
#include "store/line_store.h"
#include "view/list_options.h"
#include "view/paint_control.h"
#include "view/vertical_scroll.h"

namespace {

POINT ClientPoint(LPARAM point) {
    const auto packed = static_cast<DWORD>(point);
    return POINT{static_cast<INT16>(LOWORD(packed)), static_cast<INT16>(HIWORD(packed))};
}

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

// Strictly inside the client area's top and bottom.
// Kept as is: the pixel row 0 counts as outside, so a drag there selects nothing.
bool WithinClientHeight(HWND window, WORD y) {
    GetClientRect(window, &LastRect);
    return LastRect.top < y && y < LastRect.bottom;
}

// A press, on the record as it stands once the focus has moved: false when
// it hit no line.
bool SelectPressedLine(ControlRecord& record, HWND window, LPARAM point) {
    record.HasFocus = 1;
    const LONG line = HitTestLine(window, record, ClientPoint(point));
    if (line == NO_LINE) return false;
    record.TimerId = static_cast<WORD>(SetTimer(window, DRAG_TIMER_ID, DRAG_TIMER_MILLISECONDS, nullptr));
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
    return true;
}

// A move with the button held onto another line: false when nothing changed.
bool SweepToPointer(ControlRecord& record, HWND window, WPARAM keys, LPARAM point) {
    if (!HasLineStore(record)) return false;
    const POINT client = ClientPoint(point);
    const LONG line = HitTestLine(window, record, client);
    if (line == NO_LINE || !WithinClientHeight(window, static_cast<WORD>(client.y))) return false;
    if (line == record.ListIndex || (keys & MK_LBUTTON) == 0) return false;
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

// Whether a tick of this timer can move the caret at all.
bool DragTickMoves(const ControlRecord& record, WPARAM timer) {
    if (!HasLineStore(record)) return false;
    // With TopIndex free and the whole list in view there is nothing to scroll to.
    if ((record.OptionFlags & LO_FREETOPINDEX) != 0 && record.VisibleRows >= record.ListCount) return false;
    return timer == record.TimerId;
}

}  // namespace

void LeftButtonDown(ControlRef control, WPARAM keys, LPARAM point) {
    if ((keys & MK_LBUTTON) == 0) return;
    SetFocus(control.Window());
    if (SelectPressedLine(control.Record(), control.Window(), point)) PaintControl(control);
}

void MouseMove(ControlRef control, WPARAM keys, LPARAM point) {
    if (SweepToPointer(control.Record(), control.Window(), keys, point)) PaintControl(control);
}

void DragTimerTick(ControlRef control, WPARAM timer) {
    if (!DragTickMoves(control.Record(), timer)) return;
    const HWND window = control.Window();
    // The whole window, frame included.
    // Kept as is: the top frame row already counts as above the window, while
    // below it only the first row past the window does.
    GetWindowRect(window, &LastRect);
    const RECT windowRect = LastRect;
    POINT cursor;
    GetCursorPos(&cursor);
    if (cursor.y >= windowRect.bottom) SelectByKey(control, VK_DOWN);
    if (cursor.y <= windowRect.top) SelectByKey(control, VK_UP);
    UpdateVerticalThumb(window, control.Record());
}

void StopDragTimer(HWND window, const ControlRecord& record) {
    // Kept as is: TimerId keeps the killed timer's id, so a WM_TIMER that still
    // carries it moves the caret; the next press sets it afresh.
    if (record.TimerId != 0) KillTimer(window, record.TimerId);
}
