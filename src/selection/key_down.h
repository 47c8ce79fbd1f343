// WM_KEYDOWN: the space bar, the six caret keys and the two horizontal arrows.
// The caller passes every key on to default processing afterwards.
#pragma once

#include "host/vbapi.h"
#include "store/control_record.h"

void KeyDown(HWND window, HCTL control, ControlRecord* record, WPARAM key);
