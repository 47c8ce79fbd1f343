// Draws the whole control at once on a device context of its own, laying out
// its rows on the way. In run mode it draws the visible lines; in any other
// host mode only the control's name.
#pragma once

#include "store/control_ref.h"

namespace klova {

// Sends WM_CTLCOLOR to the parent, resizes the window and shows or hides its
// scroll bars on the way: any of them may move the record.
void PaintControl(ControlRef control);

}  // namespace klova
