// The error codes the control answers, and the texts it gives the host for
// its own codes.
#pragma once

#include "view/win16.h"

// The host's own error, with the host's own text ("Invalid property array
// index"): a property-array request whose index word is not 0, or one on a
// caret that stands on no line. SELECTRANGE answers it for a range that
// reaches outside the list.
constexpr WORD ERR_BAD_PROPERTY_INDEX = 381;

// The control's own codes.
constexpr WORD ERR_OPEN_LIST_FILE = 30000;
constexpr WORD ERR_WRITE_LIST_FILE = 30001;
constexpr WORD ERR_LIST_FULL = 30002;
constexpr WORD ERR_BAD_ARGUMENT = 30003;
constexpr WORD ERR_LINE_TOO_LONG = 30004;
constexpr WORD ERR_READ_LIST_FILE = 30005;

// The text the host is given for one of the control's own codes; "" for
// another code. 30003 is answered without a text.
constexpr LPCSTR ErrorText(WORD code) {
    switch (code) {
        case ERR_OPEN_LIST_FILE:
            return "Unable to Open List File";
        case ERR_WRITE_LIST_FILE:
            return "Unable to Write List File";
        case ERR_LIST_FULL:
            return "List Is Full";
        case ERR_LINE_TOO_LONG:
            return "Line Too Long";
        case ERR_READ_LIST_FILE:
            return "Unable to Read List File";
        default:
            return "";
    }
}

// Gives the host the text of the code and answers the code.
LONG ReportError(WORD code);
