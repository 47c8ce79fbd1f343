// Pens, brushes and fonts on GDI32 under 16-bit handles.
#include <cstdio>

#include "platform/common/gdi/gdi.h"
#include "platform/win32/gdi/gdi_state.h"

namespace platform::gdi {
namespace {

namespace native = win32::native;
using win32::gdi::RealContext;
using win32::gdi::RealObject;

}  // namespace

HGDIOBJ SelectObject(HDC context, HGDIOBJ object) {
    const native::Context real = RealContext(context);
    const native::Object selected = RealObject(object);
    if (real == nullptr || selected == nullptr) return 0;
    return win32::gdi::HandleOfObject(native::SelectObject(real, selected));
}

HGDIOBJ GetStockObject(INT16 object) {
    return win32::gdi::HandleOfObject(native::GetStockObject(object));
}

HBRUSH CreateSolidBrush(COLORREF color) {
    return win32::gdi::AddObject(native::CreateSolidBrush(color), false);
}

// Solid pens one pixel wide only, as on the reference platform.
HPEN CreatePen(INT16 style, INT16 width, COLORREF color) {
    if (style != PS_SOLID || width < 0 || width > 1) return 0;
    return win32::gdi::AddObject(native::CreatePen(style, width, color), false);
}

BOOL DeleteObject(HGDIOBJ object) {
    const native::Object real = RealObject(object);
    if (real == nullptr) return 0;
    if (win32::gdi::IsStock(object)) return 1;
    // Windows would answer TRUE and delete it once it is deselected.
    if (win32::gdi::IsSelected(real) || !native::DeleteObject(real)) return 0;
    win32::gdi::RemoveObject(object);
    return 1;
}

HFONT CreateFont(const std::string& faceOrFile, INT16 pixelHeight, bool bold) {
    const native::Object font = native::CreateFont(faceOrFile, pixelHeight, bold);
    if (font == nullptr) {
        std::fprintf(stderr, "klova: no font face named \"%s\"\n", faceOrFile.c_str());
        return 0;
    }
    return win32::gdi::AddObject(font, false);
}

}  // namespace platform::gdi
