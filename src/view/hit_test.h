// Which line lies under a point of the control's client area.
#pragma once

#include "store/control_record.h"

namespace klova {

// HitTestLine's answer where no line lies.
constexpr LONG NO_LINE = -1;

// The line under the client point (its y read as unsigned 16 bits), or -1
// when no line lies there: below the last line, in an empty list, or before
// the first paint has laid out the rows. Measures the control's font into
// LastMetrics on the way, as painting does.
LONG HitTestLine(const ControlRecord& record, HWND window, POINT point);

}  // namespace klova
