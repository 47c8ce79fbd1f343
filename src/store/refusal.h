// The error codes the control answers, the texts the host is given for its
// own codes, and the refusal that the store and the selection answer with.
// They answer it; only the host gives it to the host's program (host/errors.h).
#pragma once

#include "view/win16.h"

namespace klova {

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
constexpr WORD ERR_OUT_OF_MEMORY = 30006;

// The text the host is given for one of the control's own codes; "" for a
// code that has none: 30003 and the host's own codes.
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
        case ERR_OUT_OF_MEMORY:
            return "Out of Memory";
        default:
            return "";
    }
}

// A request's answer: done (code 0), or refused with the code the host is
// given, nothing changed unless the refusal's function says otherwise.
struct Refusal {
    WORD code = 0;

    constexpr bool Refused() const { return code != 0; }
    friend constexpr bool operator==(Refusal, Refusal) = default;
};

constexpr Refusal DONE{};

}  // namespace klova
