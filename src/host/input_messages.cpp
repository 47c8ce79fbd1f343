#include "host/input_messages.h"

#include "selection/mouse_selection.h"
#include "selection/select_by_key.h"
#include "store/library_values.h"
#include "store/line_store.h"
#include "view/hit_test.h"
#include "view/horizontal_scroll.h"
#include "view/paint_control.h"
#include "view/vertical_scroll.h"

namespace klova {

namespace {

// The caret key's selection, then the repaint; the vertical scroll box is left to the caller.
void SelectByKeyAndPaint(ControlRef control, INT16 key) {
    SelectByKey(control.Record(), key);
    PaintControl(control);
}

void MoveCaretByKey(ControlRef control, INT16 key) {
    SelectByKeyAndPaint(control, key);
    UpdateVerticalThumb(control.Record(), control.Window());
}

POINT ClientPoint(LPARAM point) {
    const auto packed = static_cast<DWORD>(point);
    return POINT{static_cast<INT16>(LOWORD(packed)), static_cast<INT16>(HIWORD(packed))};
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
    const LONG line = HitTestLine(record, window, ClientPoint(point));
    if (line == NO_LINE) return false;
    record.TimerId = static_cast<WORD>(SetTimer(window, DRAG_TIMER_ID, DRAG_TIMER_MILLISECONDS, nullptr));
    PressLine(record, line);
    return true;
}

// A move with the button held onto another line: false when nothing changed.
bool SweepToPointer(ControlRecord& record, HWND window, WPARAM keys, LPARAM point) {
    if (!HasLineStore(record)) return false;
    const POINT client = ClientPoint(point);
    const LONG line = HitTestLine(record, window, client);
    if (line == NO_LINE || !WithinClientHeight(window, static_cast<WORD>(client.y))) return false;
    if (line == record.ListIndex || (keys & MK_LBUTTON) == 0) return false;
    return SweepToLine(record, line);
}

}  // namespace

void KeyDown(ControlRef control, WPARAM key) {
    switch (key) {
        case VK_LEFT:
            ScrollColumns(control, SB_PAGELEFT, 0);
            return;
        case VK_RIGHT:
            ScrollColumns(control, SB_PAGERIGHT, 0);
            return;
        default:
            break;
    }
    // The other keys work on lines, which a control without a store has none of.
    if (!HasLineStore(control.Record())) return;
    switch (key) {
        case VK_SPACE:
            if (ToggleCaretLine(control.Record())) PaintControl(control);
            break;
        case VK_PRIOR:
        case VK_NEXT:
        case VK_END:
        case VK_HOME:
        case VK_UP:
        case VK_DOWN:
            MoveCaretByKey(control, static_cast<INT16>(key));
            break;
        default:
            break;
    }
}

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
    if (cursor.y >= windowRect.bottom) SelectByKeyAndPaint(control, VK_DOWN);
    if (cursor.y <= windowRect.top) SelectByKeyAndPaint(control, VK_UP);
    UpdateVerticalThumb(control.Record(), window);
}

void StopDragTimer(const ControlRecord& record, HWND window) {
    // Kept as is: TimerId keeps the killed timer's id, so a WM_TIMER that still
    // carries it moves the caret; the next press sets it afresh.
    if (record.TimerId != 0) KillTimer(window, record.TimerId);
}

}  // namespace klova
