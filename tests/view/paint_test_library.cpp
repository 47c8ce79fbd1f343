/*
 * Wraps the library's own data segment in a module whose code is the three functions here. Startup
 * keeps the instance handle, Init registers the control model with it, and Procedure then answers
 * the messages of the controls made from that model. The handle and the size hook are shared by
 * all controls in the process.
 */
#include "view/paint_test_library.h"

#include <utility>

#include "host/model_tables.h"
#include "host/vbapi.h"
#include "store/control_record.h"
#include "store/line_store.h"
#include "view/paint_control.h"
#include "view/recorded_host_mode.h"

namespace paint_test {
namespace {

constexpr WORD kInitOrdinal = 1;
constexpr WORD kProcedureOrdinal = 5;  // the model's control procedure

HINSTANCE instance = 0;
std::function<void()> sizeHook;

INT16 Startup(HINSTANCE library, WORD, WORD, LPSTR) {
    instance = library;
    return 1;
}

// The model's address is made of its offset in the low word and the instance handle in the high
// word, so Startup has to run first.
WORD Init(WORD, WORD) {
    return HostRegisterModel(instance, MAKELONG(LibraryDataSegment().layout.controlModel, instance));
}

// Looks the record up from the handle again, so that painting starts with a current pointer even
// after the host has moved its memory.
void Repaint(HCTL control, HWND window) {
    PaintControl(window, control, DerefControlRecord(control));
}

LONG Procedure(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ControlRecord* record = DerefControlRecord(control);
    switch (message) {
        case WM_CREATE:
            record->MaxLineLength = 20;
            record->ItemHeightTwips = 195;
            RecordedHostMode = HostGetMode();
            if (RecordedHostMode != MODE_RUN) return 0;
            record->TabsChanged = 1;
            return OpenLineStore(control);
        case WM_DESTROY:
            CloseLineStore(record);
            break;
        case WM_SIZE:
            record->SizeChanged = 1;
            // The hook may move the record, so nothing after it in this case may use the pointer;
            // default processing gets only the handle.
            if (sizeHook) sizeHook();
            break;
        case WM_SETFOCUS:
            record->HasFocus = 1;
            Repaint(control, window);
            break;
        case WM_KILLFOCUS:
            record->HasFocus = 0;
            Repaint(control, window);
            break;
        case WM_PAINT:
            Repaint(control, window);
            break;
        case WM_SETFONT:
            record->Font = wParam;
            return 0;
        default:
            break;
    }
    return HostDefaultProc(control, window, message, wParam, lParam);
}

}  // namespace

void OnSize(std::function<void()> hook) {
    sizeHook = std::move(hook);
}

const ModuleDefinition& Module() {
    static const ExportEntry exports[] = {
        {kInitOrdinal, "VBINITCC", reinterpret_cast<FARPROC>(&Init)},
        {kProcedureOrdinal, "PAINTTESTCTLPROC", reinterpret_cast<FARPROC>(&Procedure)},
    };
    const DataSegmentImage& image = LibraryDataSegment();
    static const ModuleDefinition module{"PAINTTEST",      Startup,
                                         exports,          std::span<const BYTE>(image.bytes.data(), image.size),
                                         image.codeFixups, image.dataFixups};
    return module;
}

}  // namespace paint_test
