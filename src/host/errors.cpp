#include "host/errors.h"

#include "host/vbapi.h"

namespace {

LPCSTR ErrorText(WORD code) {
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

}  // namespace

LONG ReportError(WORD code) {
    HostSetErrorMessage(code, ErrorText(code));
    return code;
}
