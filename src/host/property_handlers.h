#pragma once

#include "host/vbapi.h"

struct ControlRecord;

// HM_GETPROPERTY (write false) and HM_SETPROPERTY (write true) of List,
// Selected and ItemData: 0, 381 for a bad request or a caret on no line,
// 30000 without a list file, or LEAVE_TO_HOST.
LONG ArrayPropertyRequest(HCTL control, ControlRecord* record, WPARAM property, LPARAM lParam, bool write);

// HM_GETPROPERTY of NewIndex: the cell at lParam gets ListCount - 1.
LONG ReadNewIndex(const ControlRecord* record, LPARAM lParam);
