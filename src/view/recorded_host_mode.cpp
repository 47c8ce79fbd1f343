/*
 * Defines the one shared host mode, 0 until a control creation sets it.
 */
#include "view/recorded_host_mode.h"

WORD RecordedHostMode = 0;
