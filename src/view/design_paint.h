// Outside run mode the control has no lines: it shows its name on the
// parent's background, without scroll bars.
#pragma once

#include "store/control_ref.h"

namespace klova {

void PaintDesignMode(ControlRef control);

}  // namespace klova
