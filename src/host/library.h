// The library as the system loads it: its start-up, its exit procedure, the
// host's initialisation and model-info entries, and what a loader needs of it.
#pragma once

#include "host/module.h"
#include "host/vbapi.h"

// The start-up: keeps the instance handle and data segment, and sets the
// library-wide values as a newly loaded library has them.
INT16 LibMain(HINSTANCE instance, WORD dataSegment, WORD heapSize, LPSTR commandLine);
INT16 WEP(INT16 exitType);
WORD VBINITCC(WORD version, WORD runtime);
SEGPTR VBGETMODELINFO(WORD version);

const ModuleDefinition& KlovaModule();
