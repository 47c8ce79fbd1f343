// A caret key with the selection rules of the control's mode around it. The
// drag timer drives it too, with VK_UP or VK_DOWN and the left button held.
#pragma once

#include "host/vbapi.h"
#include "store/control_record.h"

// Moves the caret, applies the mode's rules and repaints the control; the
// vertical scroll box is left to the caller.
void SelectByKey(HWND window, HCTL control, ControlRecord* record, INT16 key);
