// Draws the whole control at once on a device context of its own, laying out
// its rows on the way. In run mode it draws the visible lines; in any other
// host mode only the control's name.
#pragma once

#include "host/vbapi.h"
#include "store/control_record.h"

// record: the caller's MapSL(HostDerefControl(control), sizeof(ControlRecord)).
void PaintControl(HWND window, HCTL control, ControlRecord* record);
