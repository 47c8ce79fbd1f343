// The vertical range rule: 0 .. ListCount - VisibleRows (16 bits), set only
// while the list is short enough for thumb positions to be line indexes.
#pragma once

#include "store/control_record.h"
#include "view/win16.h"

constexpr LONG EXACT_SCROLL_LIMIT = 10000;

void SetVerticalRange(HWND window, const ControlRecord& record, BOOL redraw);
