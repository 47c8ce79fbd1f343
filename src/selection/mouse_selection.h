// The left mouse button's selection rules: a press on a line selects by the
// control's mode, a sweep with the button held onto another line extends or
// trims the selection, and a drag timer tick may move the caret.
#pragma once

#include "store/control_record.h"

namespace klova {

// A press on the line: it becomes the caret (and in None and Extended mode
// the anchor).
void PressLine(ControlRecord& record, LONG line);
// A move with the button held onto another line than the caret's: false when
// the mode changes nothing for it.
bool SweepToLine(ControlRecord& record, LONG line);
// Whether a tick of this timer can move the caret at all.
bool DragTickMoves(const ControlRecord& record, WPARAM timer);

}  // namespace klova
