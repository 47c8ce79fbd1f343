#include "host/method_handler.h"

#include "host/append_line.h"
#include "host/errors.h"
#include "host/messages.h"
#include "store/line_store.h"
#include "view/paint_control.h"

namespace klova {

namespace {

// The method's first argument lies at byte 4 of the block lParam points to.
constexpr DWORD FIRST_ARGUMENT_OFFSET = 4;

LONG AddItem(ControlRef control, LPARAM arguments) {
    if (!HasLineStore(control.Record())) return AnswerRefusal(Refusal{ERR_OPEN_LIST_FILE});
    const auto* block = static_cast<const BYTE*>(MapSL(static_cast<SEGPTR>(arguments), FIRST_ARGUMENT_OFFSET + 4));
    HSZ text = static_cast<HSZ>(block[4] | (block[5] << 8) | (block[6] << 16) | (static_cast<DWORD>(block[7]) << 24));
    if (text == 0) return AnswerRefusal(Refusal{ERR_BAD_ARGUMENT});  // no text to append, as for ADDLINE
    DWORD length = 0;
    const LPCSTR line = MapSLText(HostDerefString(text), &length);
    return AppendLine(control, line, length);
}

// Clear starts a new, empty list file; a control whose list file could not be
// opened before gets another try.
LONG Clear(ControlRef control) {
    // The refusal's text comes before the repaint.
    const LONG result = AnswerRefusal(ResetLineStore(control.Record()));
    PaintControl(control);
    return result;
}

}  // namespace

LONG InvokeMethod(ControlRef control, WPARAM method, LPARAM arguments) {
    switch (method) {
        case METHOD_ADDITEM:
            return AddItem(control, arguments);
        case METHOD_REMOVEITEM:
            return 0;  // Kept as is: accepted, and no line is ever removed
        case METHOD_REFRESH:
            PaintControl(control);
            return 0;
        case METHOD_CLEAR:
            return Clear(control);
        default:
            return LEAVE_TO_HOST;
    }
}

}  // namespace klova
