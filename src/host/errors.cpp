#include "host/errors.h"

#include "host/vbapi.h"

LONG ReportError(WORD code) {
    HostSetErrorMessage(code, ErrorText(code));
    return code;
}
