#pragma once

#include "store/control_ref.h"

namespace klova {

// HM_METHOD: AddItem, RemoveItem, Refresh and Clear; LEAVE_TO_HOST for any
// other method number. All but RemoveItem may repaint, which may move the record.
LONG InvokeMethod(ControlRef control, WPARAM method, LPARAM arguments);

}  // namespace klova
