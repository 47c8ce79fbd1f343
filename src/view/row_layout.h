// The layout pass of a run-mode paint: row height and visible rows from the
// font, the window fitted to whole rows, the horizontal bar and its range.
#pragma once

#include "store/control_ref.h"

namespace klova {

bool LayoutNeeded(const ControlRecord& record);

// Resizes the window, which sends WM_SIZE back through the control
// procedure, and shows or hides the horizontal bar.
void LayOutRows(ControlRef control, INT16 avg);

}  // namespace klova
