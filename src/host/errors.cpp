/*
 * Passes on a text only for codes that have one, never an empty one.
 */
#include "host/errors.h"

#include "host/vbapi.h"

namespace klova {

LONG AnswerRefusal(Refusal refusal) {
    const LPCSTR text = ErrorText(refusal.code);
    if (text[0] != '\0') HostSetErrorMessage(refusal.code, text);
    return refusal.code;
}

}  // namespace klova
