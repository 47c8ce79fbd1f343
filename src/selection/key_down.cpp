#include "selection/key_down.h"

#include "selection/select_by_key.h"
#include "selection/selected_flags.h"
#include "selection/selection_modes.h"
#include "store/line_store.h"
#include "view/horizontal_scroll.h"
#include "view/paint_control.h"
#include "view/vertical_scroll.h"

namespace {

// Simple mode only: the space bar toggles the caret line.
void ToggleCaretLine(HWND window, HCTL control, ControlRecord* record) {
    if (record->MultiSelect != MULTISELECT_SIMPLE) return;
    ToggleSelected(record, record->ListIndex);
    PaintControl(window, control, record);
}

void MoveCaretByKey(HWND window, HCTL control, ControlRecord* record, INT16 key) {
    SelectByKey(window, control, record, key);
    UpdateVerticalThumb(window, DerefControlRecord(control));
}

}  // namespace

void KeyDown(HWND window, HCTL control, ControlRecord* record, WPARAM key) {
    switch (key) {
        case VK_LEFT:
            ScrollColumns(window, control, record, SB_PAGELEFT, 0);
            return;
        case VK_RIGHT:
            ScrollColumns(window, control, record, SB_PAGERIGHT, 0);
            return;
        default:
            break;
    }
    // The other keys work on lines, which a control without a store has none of.
    if (!HasLineStore(record)) return;
    switch (key) {
        case VK_SPACE:
            ToggleCaretLine(window, control, record);
            break;
        case VK_PRIOR:
        case VK_NEXT:
        case VK_END:
        case VK_HOME:
        case VK_UP:
        case VK_DOWN:
            MoveCaretByKey(window, control, record, static_cast<INT16>(key));
            break;
        default:
            break;
    }
}
