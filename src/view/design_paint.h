// Outside run mode the control has no lines: it shows its name on the
// parent's background, without scroll bars.
#pragma once

#include "host/vbapi.h"
#include "store/control_record.h"

void PaintDesignMode(HWND window, HCTL control, const ControlRecord* record);
