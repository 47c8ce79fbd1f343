#pragma once

#include "store/control_ref.h"

namespace klova {

// Which way an array property's request goes.
enum class PropertyAccess {
    Read,   // HM_GETPROPERTY: the answer goes into the request
    Write,  // HM_SETPROPERTY: the request holds the new value
};

// List, Selected and ItemData: 0, 381 for a bad request or a caret on no
// line, 30000 without a list file, 30001 or 30005 when the list file refused
// the line's block or text, 30006 when List's text buffer cannot be had, or
// LEAVE_TO_HOST; a refusal's text is given to the host. Reading List makes a host
// string, which may move the record.
LONG ArrayPropertyRequest(ControlRef control, WPARAM property, LPARAM lParam, PropertyAccess access);

// HM_GETPROPERTY of NewIndex: the cell at lParam gets ListCount - 1.
LONG ReadNewIndex(const ControlRecord& record, LPARAM lParam);

}  // namespace klova
