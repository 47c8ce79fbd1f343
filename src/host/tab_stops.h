#pragma once

#include "host/vbapi.h"

struct ControlRecord;

// HM_SETPROPERTY of Tabs: the new text at lParam becomes the tab stops.
void SetTabsText(HCTL control, ControlRecord* record, LPARAM lParam);

// LM_SETTABSTOPS with count <= 20 stops at lParam; answers 1.
LONG SetTabStopArray(HCTL control, ControlRecord* record, WPARAM count, LPARAM lParam);
