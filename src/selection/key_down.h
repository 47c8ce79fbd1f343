// WM_KEYDOWN: the space bar, the six caret keys and the two horizontal arrows.
// The caller passes every key on to default processing afterwards.
#pragma once

#include "store/control_ref.h"

void KeyDown(ControlRef control, WPARAM key);
