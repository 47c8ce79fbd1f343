#include "selection/key_down.h"

#include "selection/select_by_key.h"
#include "selection/selected_flags.h"
#include "selection/selection_modes.h"
#include "store/line_store.h"
#include "view/horizontal_scroll.h"
#include "view/paint_control.h"
#include "view/vertical_scroll.h"

namespace {

// Simple mode only: the space bar toggles the caret line. False in another mode.
bool ToggleCaretLine(ControlRecord& record) {
    if (record.MultiSelect != MULTISELECT_SIMPLE) return false;
    ToggleSelected(record, record.ListIndex);
    return true;
}

void MoveCaretByKey(ControlRef control, INT16 key) {
    SelectByKey(control, key);
    UpdateVerticalThumb(control.Window(), control.Record());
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
