// The one entry through which the host delivers every message of every
// control: a message switch that handles a few messages itself, routes the
// others to their handlers, and leaves the rest to the host's default
// processing with the five arguments unchanged.
#include "host/control_procedure.h"

#include "host/library_values.h"
#include "host/messages.h"
#include "host/method_handler.h"
#include "host/property_handlers.h"
#include "host/tab_stops.h"
#include "selection/key_down.h"
#include "selection/mouse_selection.h"
#include "store/control_record.h"
#include "store/line_store.h"
#include "view/horizontal_scroll.h"
#include "view/paint_control.h"
#include "view/vertical_scroll.h"

namespace {

constexpr LONG DEFAULT_ITEM_HEIGHT_TWIPS = 195;
constexpr INT16 FIRST_MAX_LINE_LENGTH = 20;
// itemHeight is the fifth 16-bit field of a MEASUREITEMSTRUCT.
constexpr DWORD ITEM_HEIGHT_OFFSET = 8;
constexpr DWORD MEASURE_ITEM_BYTES = 14;

LONG Create(HCTL control, ControlRecord* record) {
    record->MaxLineLength = FIRST_MAX_LINE_LENGTH;
    record->ItemHeightTwips = DEFAULT_ITEM_HEIGHT_TWIPS;
    RecordedHostMode = HostGetMode();
    if (RecordedHostMode != MODE_RUN) return 0;
    record->TabsChanged = 1;
    return OpenLineStore(control);
}

// Destruction closes the list file that this control opened, whatever mode
// the latest creation of any control recorded.
void Destroy(ControlRecord* record) {
    if (HasLineStore(record)) CloseLineStore(record);
}

LONG MeasureItem(const ControlRecord* record, LPARAM lParam) {
    LONG twips = record->ItemHeightTwips != 0 ? record->ItemHeightTwips : DEFAULT_ITEM_HEIGHT_TWIPS;
    LONG pixels = HostYTwipsToPixels(twips);
    auto* item = static_cast<BYTE*>(MapSL(static_cast<SEGPTR>(lParam), MEASURE_ITEM_BYTES));
    item[ITEM_HEIGHT_OFFSET] = static_cast<BYTE>(pixels & 0xFF);
    item[ITEM_HEIGHT_OFFSET + 1] = static_cast<BYTE>((pixels >> 8) & 0xFF);
    return 0;
}

// Answers the handler's result, or default processing when it leaves the
// message to the host.
LONG HandlerResult(LONG result, HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return result == LEAVE_TO_HOST ? HostDefaultProc(control, window, message, wParam, lParam) : result;
}

LONG GetProperty(HCTL control, HWND window, ControlRecord* record, WPARAM wParam, LPARAM lParam) {
    switch (wParam) {
        case PROPERTY_LIST:
        case PROPERTY_SELECTED:
        case PROPERTY_ITEMDATA:
            return HandlerResult(ArrayPropertyRequest(control, record, wParam, lParam, false), control, window,
                                 HM_GETPROPERTY, wParam, lParam);
        case PROPERTY_NEWINDEX:
            return ReadNewIndex(record, lParam);
        default:
            return HostDefaultProc(control, window, HM_GETPROPERTY, wParam, lParam);
    }
}

LONG SetProperty(HCTL control, HWND window, ControlRecord* record, WPARAM wParam, LPARAM lParam) {
    switch (wParam) {
        case PROPERTY_BACKCOLOR:
        case PROPERTY_FORECOLOR:
            PaintControl(window, control, record);
            break;
        case PROPERTY_SELECTED: {
            LONG result = ArrayPropertyRequest(control, record, wParam, lParam, true);
            PaintControl(window, control, DerefControlRecord(control));
            return HandlerResult(result, control, window, HM_SETPROPERTY, wParam, lParam);
        }
        case PROPERTY_TOPINDEX:
            ApplyTopIndex(window, control, record);
            break;
        case PROPERTY_ITEMDATA:
            return HandlerResult(ArrayPropertyRequest(control, record, wParam, lParam, true), control, window,
                                 HM_SETPROPERTY, wParam, lParam);
        case PROPERTY_HSCROLL:
            // The bar is shown or hidden, and its range set, at the next paint.
            record->LayoutChanged = 1;
            return 0;
        case PROPERTY_TABS:
            SetTabsText(control, record, lParam);
            break;
        default:
            break;
    }
    return HostDefaultProc(control, window, HM_SETPROPERTY, wParam, lParam);
}

}  // namespace

LONG KLOVACTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ControlRecord* record = DerefControlRecord(control);
    switch (message) {
        case WM_CREATE:
            return Create(control, record);
        case WM_DESTROY:
            Destroy(record);
            break;
        case WM_SIZE:
            record->SizeChanged = 1;
            break;
        case WM_SETFOCUS:
            record->HasFocus = 1;
            PaintControl(window, control, record);
            break;
        case WM_KILLFOCUS:
            record->HasFocus = 0;
            PaintControl(window, control, record);
            break;
        case WM_PAINT:
            PaintControl(window, control, record);
            break;
        case WM_SETFONT:
            // The redraw flag in lParam is not looked at: nothing is repainted.
            record->Font = wParam;
            return 0;
        case WM_GETFONT:
            return record->Font;
        case WM_KEYDOWN:
            KeyDown(window, control, record, wParam);
            break;
        case WM_HSCROLL:
            ScrollColumns(window, control, record, wParam, LOWORD(lParam));
            break;
        case WM_VSCROLL:
            ScrollRows(window, control, record, wParam, LOWORD(lParam));
            break;
        case WM_LBUTTONDOWN:
            LeftButtonDown(window, control, record, wParam, lParam);
            break;
        case WM_MOUSEMOVE:
            MouseMove(window, control, record, wParam, lParam);
            break;
        case WM_TIMER:
            DragTimerTick(window, control, record, wParam);
            break;
        case WM_LBUTTONUP:
        case WM_CANCELMODE:
            StopDragTimer(window, record);
            break;
        case LM_SETOPTIONS:
            record->OptionFlags = static_cast<WORD>(record->OptionFlags | wParam);
            return 0;
        case LM_CLEAROPTIONS:
            record->OptionFlags = static_cast<WORD>(record->OptionFlags & ~wParam);
            return 0;
        case LM_SETTABSTOPS:
            return wParam <= MAX_TAB_STOPS ? SetTabStopArray(control, record, wParam, lParam) : 0;
        case HM_GETPROPERTY:
            return GetProperty(control, window, record, wParam, lParam);
        case HM_SETPROPERTY:
            return SetProperty(control, window, record, wParam, lParam);
        case HM_METHOD:
            return HandlerResult(InvokeMethod(control, window, record, wParam, lParam), control, window, message,
                                 wParam, lParam);
        case HN_MEASUREITEM:
            return MeasureItem(record, lParam);
        default:
            break;
    }
    return HostDefaultProc(control, window, message, wParam, lParam);
}
