// The error numbers the host answers itself when it refuses a property set or
// read, or a method, before anything reaches the control; the Basic host's
// usual numbers:
//     5 illegal function call        380 invalid property value
//    13 type mismatch                381 invalid property array index
//   382 cannot be set at run time    383 read-only
//   385 array index missing          387 not available at design time
//   394 write-only                   438 no such property or method
//   450 wrong number of arguments
#pragma once

#include "view/win16.h"

namespace platform::host {

constexpr WORD ERR_ILLEGAL_FUNCTION_CALL = 5;
constexpr WORD ERR_TYPE_MISMATCH = 13;
constexpr WORD ERR_INVALID_PROPERTY_VALUE = 380;
constexpr WORD ERR_INVALID_ARRAY_INDEX = 381;
constexpr WORD ERR_NOT_SET_AT_RUN_TIME = 382;
constexpr WORD ERR_READ_ONLY = 383;
constexpr WORD ERR_ARRAY_INDEX_MISSING = 385;
constexpr WORD ERR_NOT_AT_DESIGN_TIME = 387;
constexpr WORD ERR_WRITE_ONLY = 394;
constexpr WORD ERR_NO_SUCH_PROPERTY_OR_METHOD = 438;
constexpr WORD ERR_WRONG_ARGUMENT_COUNT = 450;

// The host's text of one of its own numbers; null for any other number.
const char* HostErrorText(WORD code);

}  // namespace platform::host
