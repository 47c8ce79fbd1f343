/*
 * Maps the error numbers the host itself answers with to fixed English messages.
 */
#include "platform/common/host/host_errors.h"

namespace platform::host {

// The texts are literals, so a caller must not free them.
const char* HostErrorText(WORD code) {
    switch (code) {
        case ERR_ILLEGAL_FUNCTION_CALL:
            return "Illegal function call";
        case ERR_TYPE_MISMATCH:
            return "Type mismatch";
        case ERR_INVALID_PROPERTY_VALUE:
            return "Invalid property value";
        case ERR_INVALID_ARRAY_INDEX:
            return "Invalid property array index";
        case ERR_NOT_SET_AT_RUN_TIME:
            return "Property cannot be set at run time";
        case ERR_READ_ONLY:
            return "Property is read-only";
        case ERR_ARRAY_INDEX_MISSING:
            return "Must specify index for property array";
        case ERR_NOT_AT_DESIGN_TIME:
            return "Property not available at design time";
        case ERR_WRITE_ONLY:
            return "Property is write-only";
        case ERR_NO_SUCH_PROPERTY_OR_METHOD:
            return "Object doesn't support this property or method";
        case ERR_WRONG_ARGUMENT_COUNT:
            return "Wrong number of arguments";
        // A property set can also return a control's own answer to HM_CHECKPROPERTY or
        // HM_SETPROPERTY, which may be a number not listed here. A caller must therefore test for
        // null before using the text.
        default:
            return nullptr;
    }
}

}  // namespace platform::host
