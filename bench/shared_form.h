// One filled control kept for the benchmarks that only look at it, so that a
// process fills it once. The reference platform runs one form at a time:
// whoever makes a form of its own releases the shared one first.
#pragma once

#include "run_mode_control.h"

namespace bench {

// A control holding the sample lines 0 .. lines - 1 in the MultiSelect mode
// given, made on the first call with these arguments; nullptr when it could
// not be filled.
RunModeControl* SharedForm(LONG lines, WORD multiSelect = 0);
void ReleaseSharedForm();

}  // namespace bench
