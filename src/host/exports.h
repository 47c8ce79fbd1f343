// The library's exported functions for Basic programs, and its export table.
// They take the control's window where a control is meant; integers are
// 16-bit, texts far addresses.
#pragma once

#include <span>

#include "host/module.h"

// Copies the five bytes of the version, " 1.46", to the buffer; no terminator. 0.
INT16 GETKLOVAVERSION(SEGPTR buffer);
// Selects (select -1) or deselects the lines first to last of the window's
// control and repaints it. 0; 30003 for a window that is no control or a range
// of several lines in None mode; 381 for a last past the last line or a first
// below line 0. Nothing changes when it refuses.
INT16 SELECTRANGE(HWND window, INT16 select, LONG first, LONG last);
// Sets the line colour below (which 1) or above (which 2) each row boundary of
// the Three D style. 0, or 30003 with nothing changed for a window that is no
// control, a component outside 0 to 255 or another which.
INT16 ADJUSTCOLOR(HWND window, INT16 which, INT16 red, INT16 green, INT16 blue);
// Appends a line as the AddItem method does. 0, 30003 for a window that is no
// control or no text, or the append's refusal code.
INT16 ADDLINE(HWND window, SEGPTR text);

// The exports by ordinal.
std::span<const ExportEntry> LibraryExports();
