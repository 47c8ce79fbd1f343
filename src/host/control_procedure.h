#pragma once

#include "host/vbapi.h"

// The control procedure: every message of every control of the class
// KlovaBox arrives here.
LONG KLOVACTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
