// A control library for the painting tests: the library's own data segment
// (control model, property and event lists) with a control procedure that
// does for painting what the control's own procedure does: creation records
// the host mode and opens the store in run mode, destruction closes it,
// WM_SIZE marks the size changed, focus changes and WM_PAINT repaint, and
// everything then goes to default processing.
#pragma once

#include <functional>

#include "host/module.h"

namespace paint_test {

const ModuleDefinition& Module();

// Runs at every WM_SIZE after SizeChanged is set: a test moves the host's
// memory there, as the host may during any call that reaches it.
void OnSize(std::function<void()> hook);

}  // namespace paint_test
