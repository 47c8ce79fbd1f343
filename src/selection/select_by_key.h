// A caret key with the selection rules of the control's mode around it. The
// drag timer drives it too, with VK_UP or VK_DOWN and the left button held.
#pragma once

#include "store/control_ref.h"

// Moves the caret and applies the mode's rules; nothing is repainted.
void SelectWithKey(ControlRecord& record, INT16 key);

// SelectWithKey, then the repaint; the vertical scroll box is left to the caller.
void SelectByKey(ControlRef control, INT16 key);
