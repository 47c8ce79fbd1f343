// Filling and lines on GDI32: each 16-bit handle resolved to its real
// context or object, a stale one refused as on the reference platform.
#include "platform/common/gdi/gdi.h"
#include "platform/win32/gdi/gdi_state.h"

namespace platform::gdi {
namespace {

namespace native = win32::native;
using win32::gdi::RealContext;
using win32::gdi::RealObject;

native::Rect RealRect(const RECT& rect) {
    return native::Rect{rect.left, rect.top, rect.right, rect.bottom};
}

}  // namespace

INT16 FillRect(HDC context, const RECT* rect, HBRUSH brush) {
    const native::Context real = RealContext(context);
    const native::Object fill = KindOfHandle(brush) == HandleKind::Brush ? RealObject(brush) : nullptr;
    if (real == nullptr || fill == nullptr || rect == nullptr) return 0;
    // Windows fills a rectangle turned inside out as if it were the right way round.
    if (rect->right <= rect->left || rect->bottom <= rect->top) return 1;
    return static_cast<INT16>(native::FillRect(real, RealRect(*rect), fill));
}

BOOL LineTo(HDC context, INT16 x, INT16 y) {
    const native::Context real = RealContext(context);
    return real != nullptr && native::LineTo(real, x, y) ? 1 : 0;
}

void DrawFocusRect(HDC context, const RECT* rect) {
    const native::Context real = RealContext(context);
    if (real != nullptr) native::DrawFocusRect(real, RealRect(*rect));
}

}  // namespace platform::gdi
