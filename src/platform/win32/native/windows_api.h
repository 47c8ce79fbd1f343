// <windows.h> for this folder's files, without the macros that would rename
// native.h's functions of the same names to their ANSI or wide forms.
#pragma once

#include <windows.h>

#undef CreateFont
#undef DeleteFile
#undef GetTabbedTextExtent
#undef GetTempFileName
#undef GetTextMetrics
#undef SendMessage
#undef TabbedTextOut
#undef TextOut
