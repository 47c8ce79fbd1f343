// The one entry through which the host delivers every message of every
// control: a message switch that handles a few messages itself, routes the
// others to their handlers, and leaves the rest to the host's default
// processing with the five arguments unchanged.
#include "host/control_procedure.h"

#include "host/errors.h"
#include "host/input_messages.h"
#include "host/messages.h"
#include "host/method_handler.h"
#include "host/property_handlers.h"
#include "host/tab_stops.h"
#include "store/control_ref.h"
#include "store/library_values.h"
#include "store/line_store.h"
#include "view/horizontal_scroll.h"
#include "view/paint_control.h"
#include "view/vertical_scroll.h"

using namespace klova;

namespace {

constexpr LONG DEFAULT_ITEM_HEIGHT_TWIPS = 195;
constexpr INT16 FIRST_MAX_LINE_LENGTH = 20;
// itemHeight is the fifth 16-bit field of a MEASUREITEMSTRUCT.
constexpr DWORD ITEM_HEIGHT_OFFSET = 8;
constexpr DWORD MEASURE_ITEM_BYTES = 14;

LONG Create(ControlRecord& record) {
    record.MaxLineLength = FIRST_MAX_LINE_LENGTH;
    record.ItemHeightTwips = DEFAULT_ITEM_HEIGHT_TWIPS;
    RecordedHostMode = HostGetMode();
    if (RecordedHostMode != MODE_RUN) return 0;
    record.TabsChanged = 1;
    return AnswerRefusal(OpenLineStore(record));
}

// Destruction closes the list file that this control opened, whatever mode
// the latest creation of any control recorded.
void Destroy(ControlRecord& record) {
    if (HasLineStore(record)) CloseLineStore(record);
}

LONG MeasureItem(const ControlRecord& record, LPARAM lParam) {
    LONG twips = record.ItemHeightTwips != 0 ? record.ItemHeightTwips : DEFAULT_ITEM_HEIGHT_TWIPS;
    LONG pixels = HostYTwipsToPixels(twips);
    auto* item = static_cast<BYTE*>(MapSL(static_cast<SEGPTR>(lParam), MEASURE_ITEM_BYTES));
    item[ITEM_HEIGHT_OFFSET] = static_cast<BYTE>(pixels & 0xFF);
    item[ITEM_HEIGHT_OFFSET + 1] = static_cast<BYTE>((pixels >> 8) & 0xFF);
    return 0;
}

LONG DefaultProcessing(ControlRef control, UINT message, WPARAM wParam, LPARAM lParam) {
    return HostDefaultProc(control.Handle(), control.Window(), message, wParam, lParam);
}

// Answers the handler's result, or default processing when it leaves the
// message to the host.
LONG HandlerResult(LONG result, ControlRef control, UINT message, WPARAM wParam, LPARAM lParam) {
    return result == LEAVE_TO_HOST ? DefaultProcessing(control, message, wParam, lParam) : result;
}

LONG GetProperty(ControlRef control, WPARAM wParam, LPARAM lParam) {
    switch (wParam) {
        case PROPERTY_LIST:
        case PROPERTY_SELECTED:
        case PROPERTY_ITEMDATA:
            return HandlerResult(ArrayPropertyRequest(control, wParam, lParam, PropertyAccess::Read), control,
                                 HM_GETPROPERTY, wParam, lParam);
        case PROPERTY_NEWINDEX:
            return ReadNewIndex(control.Record(), lParam);
        default:
            return DefaultProcessing(control, HM_GETPROPERTY, wParam, lParam);
    }
}

LONG SetProperty(ControlRef control, WPARAM wParam, LPARAM lParam) {
    switch (wParam) {
        case PROPERTY_BACKCOLOR:
        case PROPERTY_FORECOLOR:
            PaintControl(control);
            break;
        case PROPERTY_SELECTED: {
            const LONG result = ArrayPropertyRequest(control, wParam, lParam, PropertyAccess::Write);
            // Kept as is: the control repaints whatever the handler answered, 381 too.
            PaintControl(control);
            return HandlerResult(result, control, HM_SETPROPERTY, wParam, lParam);
        }
        case PROPERTY_TOPINDEX:
            ApplyTopIndex(control);
            break;
        case PROPERTY_ITEMDATA:
            return HandlerResult(ArrayPropertyRequest(control, wParam, lParam, PropertyAccess::Write), control,
                                 HM_SETPROPERTY, wParam, lParam);
        case PROPERTY_HSCROLL:
            // The bar is shown or hidden, and its range set, at the next paint.
            control->LayoutChanged = 1;
            return 0;
        case PROPERTY_TABS:
            SetTabsText(control.Record(), lParam);
            break;
        default:
            break;
    }
    return DefaultProcessing(control, HM_SETPROPERTY, wParam, lParam);
}

}  // namespace

LONG KLOVACTLPROC(HCTL handle, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const ControlRef control(window, handle);
    switch (message) {
        case WM_CREATE:
            return Create(control.Record());
        case WM_DESTROY:
            Destroy(control.Record());
            break;
        case WM_SIZE:
            control->SizeChanged = 1;
            break;
        case WM_SETFOCUS:
            control->HasFocus = 1;
            PaintControl(control);
            break;
        case WM_KILLFOCUS:
            control->HasFocus = 0;
            PaintControl(control);
            break;
        case WM_PAINT:
            PaintControl(control);
            break;
        case WM_SETFONT:
            // Kept as is: the redraw flag in lParam is not looked at, nothing is
            // repainted, and the rows keep their height until the next layout.
            control->Font = wParam;
            return 0;
        case WM_GETFONT:
            return control->Font;
        case WM_KEYDOWN:
            KeyDown(control, wParam);
            break;
        case WM_HSCROLL:
            ScrollColumns(control, wParam, LOWORD(lParam));
            break;
        case WM_VSCROLL:
            ScrollRows(control, wParam, LOWORD(lParam));
            break;
        case WM_LBUTTONDOWN:
            LeftButtonDown(control, wParam, lParam);
            break;
        case WM_MOUSEMOVE:
            MouseMove(control, wParam, lParam);
            break;
        case WM_TIMER:
            DragTimerTick(control, wParam);
            break;
        case WM_LBUTTONUP:
        case WM_CANCELMODE:
            StopDragTimer(control.Record(), window);
            break;
        case LM_SETOPTIONS:
            control->OptionFlags = static_cast<WORD>(control->OptionFlags | wParam);
            return 0;
        case LM_CLEAROPTIONS:
            control->OptionFlags = static_cast<WORD>(control->OptionFlags & ~wParam);
            return 0;
        case LM_SETTABSTOPS:
            return wParam <= MAX_TAB_STOPS ? SetTabStopArray(control, wParam, lParam) : 0;
        case HM_GETPROPERTY:
            return GetProperty(control, wParam, lParam);
        case HM_SETPROPERTY:
            return SetProperty(control, wParam, lParam);
        case HM_METHOD:
            return HandlerResult(InvokeMethod(control, wParam, lParam), control, message, wParam, lParam);
        case HN_MEASUREITEM:
            return MeasureItem(control.Record(), lParam);
        default:
            break;
    }
    return HostDefaultProc(handle, window, message, wParam, lParam);
}
