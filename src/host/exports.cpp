/*
 * Lets Basic programs reach a control through its window, and tables these functions by ordinal
 * with the entries the system and host call. SELECTRANGE, ADJUSTCOLOR and ADDLINE first get a
 * control handle from ControlOfWindow; 0 means no usable control and is refused before any record
 * is touched. Refusals found here go through AnswerRefusal, whose answer, 0 when done, is narrowed
 * to 16 bits.
 */
#include "host/exports.h"

#include <cstring>

#include "host/append_line.h"
#include "host/control_procedure.h"
#include "host/errors.h"
#include "host/library.h"
#include "host/model_tables.h"
#include "selection/select_range.h"
#include "store/control_ref.h"
#include "view/paint_control.h"

using namespace klova;

namespace {

constexpr char REVISION[] = "$Revision: 1.46 $";
constexpr std::size_t VERSION_BYTES = 5;
constexpr INT16 LIGHT_LINE = 1;
constexpr INT16 SHADOW_LINE = 2;

constexpr std::size_t CLASS_NAME_LENGTH = sizeof CLASS_NAME - 1;

// The window's control when it is one of this class and has a record, or 0:
// the host's record of another class's control is not laid out as ours.
// A record the host has is one the callers' own dereference can map.
HCTL ControlOfWindow(HWND window) {
    // Room for one more byte than the name, so that a longer name reads longer.
    char className[sizeof CLASS_NAME + 1];
    // A name of nine or more characters reads as 9, not 8, so one that merely begins with KlovaBox
    // fails here.
    if (GetClassName(window, className, sizeof className) != static_cast<INT16>(CLASS_NAME_LENGTH) ||
        std::memcmp(className, CLASS_NAME, CLASS_NAME_LENGTH) != 0) {
        return 0;
    }
    const HCTL control = HostControlFromWindow(window);
    return control != 0 && HostDerefControl(control) != 0 ? control : 0;
}

// The value is signed, so -1 is refused instead of becoming 255 when AdjustColor narrows it to a
// byte.
bool IsColorComponent(INT16 value) {
    return value >= 0 && value <= 255;
}

// ADJUSTCOLOR's checks and its colour, on the record the window led to.
Refusal AdjustColor(HCTL control, INT16 which, INT16 red, INT16 green, INT16 blue) {
    if (control == 0) return Refusal{ERR_BAD_ARGUMENT};
    if (!IsColorComponent(red) || !IsColorComponent(green) || !IsColorComponent(blue)) {
        return Refusal{ERR_BAD_ARGUMENT};
    }
    const COLORREF color = RGB(static_cast<BYTE>(red), static_cast<BYTE>(green), static_cast<BYTE>(blue));
    ControlRecord& record = *DerefControlRecord(control);
    // Any other value leaves both colours as they were; neither case repaints.
    switch (which) {
        case LIGHT_LINE:
            record.LightLineColor = color;
            return DONE;
        case SHADOW_LINE:
            record.ShadowLineColor = color;
            return DONE;
        default:
            return Refusal{ERR_BAD_ARGUMENT};
    }
}

// Erases the signature so that one table holds them all; a caller must cast back to the function's
// own type.
template <typename Function>
FARPROC Procedure(Function* function) {
    return reinterpret_cast<FARPROC>(function);
}

}  // namespace

INT16 GETKLOVAVERSION(SEGPTR buffer) {
    // The copy starts at the space after the colon. Five bytes hold " 1.46"; a revision 1.100
    // would be cut to " 1.10".
    const char* version = std::strchr(REVISION, ':') + 1;
    std::memcpy(MapSL(buffer, VERSION_BYTES), version, VERSION_BYTES);
    return 0;
}

INT16 SELECTRANGE(HWND window, INT16 select, LONG first, LONG last) {
    const HCTL control = ControlOfWindow(window);
    if (control == 0) {
        return static_cast<INT16>(AnswerRefusal(Refusal{ERR_BAD_ARGUMENT}));
    }
    const ControlRef ref(window, control);
    const Refusal refusal = SelectRange(ref.Record(), select, first, last);
    // Only a changed selection is painted, and ref fetches the record anew because painting may
    // move it.
    if (!refusal.Refused()) PaintControl(ref);
    return static_cast<INT16>(AnswerRefusal(refusal));
}

INT16 ADJUSTCOLOR(HWND window, INT16 which, INT16 red, INT16 green, INT16 blue) {
    return static_cast<INT16>(AnswerRefusal(AdjustColor(ControlOfWindow(window), which, red, green, blue)));
}

INT16 ADDLINE(HWND window, SEGPTR text) {
    const HCTL control = ControlOfWindow(window);
    if (control == 0 || text == 0) {
        return static_cast<INT16>(AnswerRefusal(Refusal{ERR_BAD_ARGUMENT}));
    }
    DWORD length = 0;
    const LPCSTR line = MapSLText(text, &length);
    // AppendLine's answer goes back as it is, as in the AddItem method, without AnswerRefusal
    // here.
    return static_cast<INT16>(AppendLine(ControlRef(window, control), line, length));
}

std::span<const ExportEntry> LibraryExports() {
    // Static, because the returned span refers to it. KLOVACTLPROC's ordinal must equal
    // CONTROL_PROCEDURE_ORDINAL in the model tables.
    static const ExportEntry EXPORTS[] = {
        {1, "WEP", Procedure(&WEP)},
        {2, "GETKLOVAVERSION", Procedure(&GETKLOVAVERSION)},
        {3, "VBINITCC", Procedure(&VBINITCC)},
        {5, "KLOVACTLPROC", Procedure(&KLOVACTLPROC)},
        {6, "SELECTRANGE", Procedure(&SELECTRANGE)},
        {7, "ADJUSTCOLOR", Procedure(&ADJUSTCOLOR)},
        {8, "VBGETMODELINFO", Procedure(&VBGETMODELINFO)},
        {9, "ADDLINE", Procedure(&ADDLINE)},
    };
    return EXPORTS;
}
