// Selecting or deselecting a range of lines for the Basic program: the rules
// of the SELECTRANGE export once its window has led to a control.
#pragma once

#include "store/control_record.h"
#include "store/refusal.h"

namespace klova {

// select -1 selects, any other value deselects first to last; nothing is
// repainted. Refused with 30003 for a range of several lines in None mode,
// 381 for a last past the last line or a first below line 0, with nothing
// changed; with 30001 when the list file refused a block on the way.
Refusal SelectRange(ControlRecord& record, INT16 select, LONG first, LONG last);

}  // namespace klova
