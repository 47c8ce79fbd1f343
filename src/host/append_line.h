// Appending a line for the host: the AddItem method and the ADDLINE export.
#pragma once

#include <cstddef>

#include "store/control_ref.h"

namespace klova {

// Stores the text as the control's last line, keeps the longest-line
// measures and scroll ranges up to date and repaints when the new line can be
// seen, by sending WM_PAINT, which may move the record. 0, or the store's
// refusal (its text given to the host) with nothing changed: 30000 no store,
// 30001 the file refused the line, 30002 the list is full, 30004 the line is
// too long.
LONG AppendLine(ControlRef control, LPCSTR text);
// The same for a text whose length in bytes, up to its zero, is known.
LONG AppendLine(ControlRef control, LPCSTR text, std::size_t length);

}  // namespace klova
