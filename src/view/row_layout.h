// The layout pass of a run-mode paint: row height and visible rows from the
// font, the window fitted to whole rows, the horizontal bar and its range.
#pragma once

#include "host/vbapi.h"
#include "store/control_record.h"

bool LayoutNeeded(const ControlRecord* record);

// Resizing the window sends WM_SIZE back through the control procedure and
// showing a bar may too, so the record is dereferenced again inside, and the
// caller must do the same afterwards.
void LayOutRows(HWND window, HCTL control, INT16 avg);
