// Messages of the control's own and of the host, besides the Windows ones.
#pragma once

#include "view/win16.h"

constexpr UINT LM_SETOPTIONS = 0x0401;
constexpr UINT LM_CLEAROPTIONS = 0x0402;
constexpr UINT LM_SETTABSTOPS = 0x0413;

constexpr UINT HM_GETPROPERTY = 0x1003;
constexpr UINT HM_CHECKPROPERTY = 0x1004;
constexpr UINT HM_SETPROPERTY = 0x1005;
constexpr UINT HM_METHOD = 0x1011;
constexpr UINT HN_MEASUREITEM = 0x2000 + WM_MEASUREITEM;

// Property numbers: positions in the property list.
constexpr WPARAM PROPERTY_CTLNAME = 0;
constexpr WPARAM PROPERTY_BACKCOLOR = 1;
constexpr WPARAM PROPERTY_FORECOLOR = 11;
constexpr WPARAM PROPERTY_MULTISELECT = 17;
constexpr WPARAM PROPERTY_LISTINDEX = 25;
constexpr WPARAM PROPERTY_TOPINDEX = 26;
constexpr WPARAM PROPERTY_LIST = 27;
constexpr WPARAM PROPERTY_LISTCOUNT = 28;
constexpr WPARAM PROPERTY_NEWINDEX = 29;
constexpr WPARAM PROPERTY_SELECTED = 30;
constexpr WPARAM PROPERTY_ITEMDATA = 31;
constexpr WPARAM PROPERTY_HSCROLL = 32;
constexpr WPARAM PROPERTY_TABS = 34;
constexpr WPARAM PROPERTY_NORESIZE = 35;
constexpr WPARAM PROPERTY_LISTSTYLE = 36;

// Method numbers (wParam of HM_METHOD).
constexpr WPARAM METHOD_ADDITEM = 1;
constexpr WPARAM METHOD_REMOVEITEM = 2;
constexpr WPARAM METHOD_REFRESH = 3;
constexpr WPARAM METHOD_CLEAR = 10;

// Event numbers: positions in the event list.
constexpr WORD EVENT_HSCROLL = 12;

// A handler's answer that leaves the message to the host's default processing.
constexpr LONG LEAVE_TO_HOST = -1;
