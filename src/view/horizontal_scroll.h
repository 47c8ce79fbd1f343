// The horizontal scroll bar: its position shifts every row left by whole
// columns; each scroll raises the HScroll event.
#pragma once

#include "host/vbapi.h"
#include "store/control_record.h"

// WM_HSCROLL, and the Left and Right keys as SB_PAGELEFT and SB_PAGERIGHT.
void ScrollColumns(HWND window, HCTL control, ControlRecord* record, WORD code, WORD thumb);
