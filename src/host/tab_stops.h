#pragma once

#include "store/control_ref.h"

namespace klova {

// HM_SETPROPERTY of Tabs: the new text at lParam becomes the tab stops.
void SetTabsText(ControlRecord& record, LPARAM lParam);

// LM_SETTABSTOPS with count <= 20 stops at lParam; answers 1. Replaces the
// Tabs text with a new host string, which may move the record.
LONG SetTabStopArray(ControlRef control, WPARAM count, LPARAM lParam);

}  // namespace klova
