// Selecting or deselecting a range of lines for the Basic program: the work of
// the SELECTRANGE export once its window has led to a control.
#pragma once

#include "store/control_ref.h"

// select -1 selects, any other value deselects first to last. 0 when done and
// repainted; 30003 for a range of several lines in None mode, 381 for a last
// past the last line or a first below line 0, with nothing changed; 30001
// (its text given to the host) when the list file refused a block on the way.
INT16 SelectRange(ControlRef control, INT16 select, LONG first, LONG last);
