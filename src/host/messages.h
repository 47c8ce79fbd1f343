// Messages of the control's own and of the host, besides the Windows ones.
#pragma once

#include "host/property_table.h"
#include "view/win16.h"

// The control's messages and the host's, rows as the window messages' in
// view/win16.h, whose rule for the codes holds here too.
#define KLOVA_CONTROL_MESSAGES(MESSAGE)   \
    MESSAGE(LM_SETOPTIONS, 0x0401, 19)    \
    MESSAGE(LM_CLEAROPTIONS, 0x0402, 20)  \
    MESSAGE(LM_SETTABSTOPS, 0x0413, 21)   \
    MESSAGE(HM_GETPROPERTY, 0x1003, 22)   \
    MESSAGE(HM_CHECKPROPERTY, 0x1004, 23) \
    MESSAGE(HM_SETPROPERTY, 0x1005, 24)   \
    MESSAGE(HM_METHOD, 0x1011, 25)        \
    MESSAGE(HN_MEASUREITEM, 0x2000 + WM_MEASUREITEM, 26)

KLOVA_CONTROL_MESSAGES(KLOVA_DEFINE_MESSAGE)

// Method numbers (wParam of HM_METHOD).
constexpr WPARAM METHOD_ADDITEM = 1;
constexpr WPARAM METHOD_REMOVEITEM = 2;
constexpr WPARAM METHOD_REFRESH = 3;
constexpr WPARAM METHOD_CLEAR = 10;

// A handler's answer that leaves the message to the host's default processing.
constexpr LONG LEAVE_TO_HOST = -1;
