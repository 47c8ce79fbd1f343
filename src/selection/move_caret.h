// Moving the caret (ListIndex) by a caret key and keeping it in view.
#pragma once

#include "store/control_record.h"

namespace klova {

// VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT (with Ctrl: to the last or first line),
// VK_HOME or VK_END; then ListIndex is held to the list and TopIndex moved
// only as far as needed to show it. No flag changes and nothing is repainted.
void MoveCaret(ControlRecord& record, INT16 key);

}  // namespace klova
