// The picker's answer: the texts of the selected lines, read straight from
// the control's list file without changing anything.
#pragma once

#include <cstdio>

#include "host/vbapi.h"

namespace view {

// Writes the selected lines, in order, each with a line feed. False when
// the output refused them.
bool WriteSelectedLines(HCTL control, std::FILE* out);

}  // namespace view
