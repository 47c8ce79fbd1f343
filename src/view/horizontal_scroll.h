// The horizontal scroll bar: its position shifts every row left by whole
// columns; each scroll raises the HScroll event.
#pragma once

#include "store/control_ref.h"

namespace klova {

// WM_HSCROLL, and the Left and Right keys as SB_PAGELEFT and SB_PAGERIGHT.
// Paints and raises the event, either of which may move the record.
void ScrollColumns(ControlRef control, WORD code, WORD thumb);

}  // namespace klova
