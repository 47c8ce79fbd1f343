// The host's own messages to a control, besides the Windows ones.
#pragma once

#include "view/win16.h"

namespace platform::host {

constexpr UINT HM_GETPROPERTY = 0x1003;    // wParam: property number
constexpr UINT HM_CHECKPROPERTY = 0x1004;  // a value is about to be set
constexpr UINT HM_SETPROPERTY = 0x1005;    // a value was set
constexpr UINT HM_METHOD = 0x1011;         // wParam: method number, lParam: the arguments

}  // namespace platform::host
