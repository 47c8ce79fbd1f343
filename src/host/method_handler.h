#pragma once

#include "host/vbapi.h"

struct ControlRecord;

// HM_METHOD: AddItem, RemoveItem, Refresh and Clear; LEAVE_TO_HOST for any
// other method number.
LONG InvokeMethod(HCTL control, HWND window, ControlRecord* record, WPARAM method, LPARAM arguments);
