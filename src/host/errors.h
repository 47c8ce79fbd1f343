// The error codes the control answers, and the host's texts for them.
#pragma once

#include "view/win16.h"

constexpr WORD ERR_OPEN_LIST_FILE = 30000;
constexpr WORD ERR_WRITE_LIST_FILE = 30001;
constexpr WORD ERR_LIST_FULL = 30002;
constexpr WORD ERR_BAD_ARGUMENT = 30003;
constexpr WORD ERR_LINE_TOO_LONG = 30004;
constexpr WORD ERR_READ_LIST_FILE = 30005;

// Gives the host the text of the code and answers the code.
LONG ReportError(WORD code);
