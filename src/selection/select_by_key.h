// The keys' selection rules: a caret key with the rules of the control's
// mode around it, and the space bar. The drag timer drives the caret keys
// too, with VK_UP or VK_DOWN and the left button held. Nothing is repainted.
#pragma once

#include "store/control_record.h"

namespace klova {

// Moves the caret and applies the mode's rules.
void SelectByKey(ControlRecord& record, INT16 key);

// Simple mode only: the space bar toggles the caret line. False in another mode.
bool ToggleCaretLine(ControlRecord& record);

}  // namespace klova
