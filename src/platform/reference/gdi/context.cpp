// Device contexts: taking and giving back, colours, the current position,
// metrics of the selected font, pixels read back.
#include <utility>

#include "platform/common/gdi/gdi.h"
#include "platform/reference/gdi/gdi_state.h"
#include "platform/reference/gdi/surface.h"
#include "platform/reference/gdi/target_dc.h"
#include "platform/reference/user/drawing_target.h"

namespace platform::gdi {

// Only the target is filled in here; CreateContext adds the stock font, pen and brush before it
// stores the context. A target with no framebuffer gets 0 instead of a handle.
HDC CreateTargetDC(const user::DrawingTarget& target) {
    if (target.framebuffer == nullptr) return 0;
    DeviceContext context;
    context.target = target;
    return CreateContext(context);
}

INT16 ReleaseDC(HWND window, HDC hdc) {
    GdiState& gdi = Gdi();
    const DeviceContext* context = gdi.contexts.Find(hdc);
    // The window must be the one the context belongs to; with another window the context stays in
    // the table and its handle goes on working.
    if (context == nullptr || context->window != window) return 0;
    gdi.contexts.Remove(hdc);
    return 1;
}

COLORREF GetTextColor(HDC hdc) {
    const DeviceContext* context = Gdi().contexts.Find(hdc);
    return context != nullptr ? context->textColor : CLR_INVALID;
}

COLORREF GetBkColor(HDC hdc) {
    const DeviceContext* context = Gdi().contexts.Find(hdc);
    return context != nullptr ? context->bkColor : CLR_INVALID;
}

namespace {

// Sets one of the context's colours; the previous one, or CLR_INVALID for no context.
COLORREF ReplaceColour(HDC hdc, COLORREF DeviceContext::*which, COLORREF colour) {
    DeviceContext* context = Gdi().contexts.Find(hdc);
    if (context == nullptr) return CLR_INVALID;
    // The member pointer picks the field, so both setters share the lookup and the CLR_INVALID
    // answer.
    return std::exchange(context->*which, colour);
}

}  // namespace

COLORREF SetTextColor(HDC hdc, COLORREF colour) {
    return ReplaceColour(hdc, &DeviceContext::textColor, colour);
}

COLORREF SetBkColor(HDC hdc, COLORREF colour) {
    return ReplaceColour(hdc, &DeviceContext::bkColor, colour);
}

DWORD MoveTo(HDC hdc, INT16 x, INT16 y) {
    DeviceContext* context = Gdi().contexts.Find(hdc);
    if (context == nullptr) return 0;
    const POINT previous = context->position;
    context->position = {x, y};
    // The old x goes in the low word and the old y in the high word: (3, 5) gives 0x00050003. The
    // casts keep a negative x, such as -1 as 0xFFFF, out of the half for y. An old position of (0,
    // 0) gives the same 0 as an unknown handle.
    return MAKELONG(static_cast<WORD>(previous.x), static_cast<WORD>(previous.y));
}

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* metrics) {
    GdiState& gdi = Gdi();
    const DeviceContext* context = gdi.contexts.Find(hdc);
    if (context == nullptr || metrics == nullptr) return 0;
    *metrics = gdi.FontOf(*context).metrics;
    return 1;
}

COLORREF GetPixel(HDC hdc, INT16 x, INT16 y) {
    const DeviceContext* context = Gdi().contexts.Find(hdc);
    return context != nullptr ? Surface(context->CurrentTarget()).Pixel(x, y) : CLR_INVALID;
}

}  // namespace platform::gdi
