// The host mode of the latest control creation, one value for the whole
// library; the control procedure sets it at WM_CREATE and painting reads it.
#pragma once

#include "view/win16.h"

extern WORD RecordedHostMode;
