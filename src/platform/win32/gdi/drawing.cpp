// The drawing services on GDI32: each 16-bit handle resolved to its real
// context or object, a stale one refused as on the reference platform.
#include <vector>

#include "platform/common/gdi/gdi.h"
#include "platform/win32/gdi/gdi_state.h"
#include "platform/win32/user/window_store.h"

namespace platform::gdi {
namespace {

namespace native = win32::native;
using win32::gdi::RealContext;
using win32::gdi::RealObject;

native::Rect RealRect(const RECT& rect) {
    return native::Rect{rect.left, rect.top, rect.right, rect.bottom};
}

std::vector<int> Tabs(INT16 count, const INT16* positions) {
    std::vector<int> tabs;
    for (INT16 i = 0; i < count && positions != nullptr; ++i) tabs.push_back(positions[i]);
    return tabs;
}

}  // namespace

HDC GetDC(HWND window) {
    const native::Window real = win32::user::RealOf(window);
    if (real == nullptr) return 0;
    const native::Context context = native::GetDC(real);
    if (context == nullptr) return 0;
    const HDC handle = win32::gdi::AddContext(win32::gdi::Context{context, window, real});
    if (handle == 0) native::ReleaseDC(real, context);
    return handle;
}

INT16 ReleaseDC(HWND window, HDC context) {
    const win32::gdi::Context* found = win32::gdi::FindContext(context);
    if (found == nullptr || found->window != window) return 0;
    native::ReleaseDC(found->realWindow, found->real);
    win32::gdi::RemoveContext(context);
    return 1;
}

HGDIOBJ SelectObject(HDC context, HGDIOBJ object) {
    const native::Context real = RealContext(context);
    const native::Object selected = RealObject(object);
    if (real == nullptr || selected == nullptr) return 0;
    return win32::gdi::HandleOfObject(native::SelectObject(real, selected));
}

HGDIOBJ GetStockObject(INT16 object) {
    return win32::gdi::HandleOfObject(native::GetStockObject(object));
}

BOOL GetTextMetrics(HDC context, TEXTMETRIC* metrics) {
    const native::Context real = RealContext(context);
    native::TextMetrics got{};
    if (real == nullptr || !native::GetTextMetrics(real, got)) return 0;
    const auto narrow = [](int value) { return static_cast<INT16>(value); };
    const auto byte = [](int value) { return static_cast<BYTE>(value); };
    *metrics = TEXTMETRIC{narrow(got.height),           narrow(got.ascent),          narrow(got.descent),
                          narrow(got.internalLeading),  narrow(got.externalLeading), narrow(got.aveCharWidth),
                          narrow(got.maxCharWidth),     narrow(got.weight),          byte(got.italic),
                          byte(got.underlined),         byte(got.struckOut),         byte(got.firstChar),
                          byte(got.lastChar),           byte(got.defaultChar),       byte(got.breakChar),
                          byte(got.pitchAndFamily),     byte(got.charSet),           narrow(got.overhang),
                          narrow(got.digitizedAspectX), narrow(got.digitizedAspectY)};
    return 1;
}

DWORD GetTextExtent(HDC context, LPCSTR text, INT16 length) {
    const native::Context real = RealContext(context);
    return real != nullptr ? native::GetTextExtent(real, text, length) : 0;
}

DWORD GetTabbedTextExtent(HDC context, LPCSTR text, INT16 length, INT16 tabCount, const INT16* tabPositions) {
    const native::Context real = RealContext(context);
    return real != nullptr ? native::GetTabbedTextExtent(real, text, length, Tabs(tabCount, tabPositions)) : 0;
}

COLORREF GetTextColor(HDC context) {
    const native::Context real = RealContext(context);
    return real != nullptr ? native::GetTextColor(real) : CLR_INVALID;
}

COLORREF GetBkColor(HDC context) {
    const native::Context real = RealContext(context);
    return real != nullptr ? native::GetBkColor(real) : CLR_INVALID;
}

COLORREF SetTextColor(HDC context, COLORREF color) {
    const native::Context real = RealContext(context);
    return real != nullptr ? native::SetTextColor(real, color) : CLR_INVALID;
}

COLORREF SetBkColor(HDC context, COLORREF color) {
    const native::Context real = RealContext(context);
    return real != nullptr ? native::SetBkColor(real, color) : CLR_INVALID;
}

HBRUSH CreateSolidBrush(COLORREF color) {
    return win32::gdi::AddObject(native::CreateSolidBrush(color), false);
}

HPEN CreatePen(INT16 style, INT16 width, COLORREF color) {
    return win32::gdi::AddObject(native::CreatePen(style, width, color), false);
}

BOOL DeleteObject(HGDIOBJ object) {
    const native::Object real = RealObject(object);
    if (real == nullptr) return 0;
    if (win32::gdi::IsStock(object)) return 1;
    if (!native::DeleteObject(real)) return 0;
    win32::gdi::RemoveObject(object);
    return 1;
}

INT16 FillRect(HDC context, const RECT* rect, HBRUSH brush) {
    const native::Context real = RealContext(context);
    const native::Object fill = RealObject(brush);
    if (real == nullptr || fill == nullptr) return 0;
    return static_cast<INT16>(native::FillRect(real, RealRect(*rect), fill));
}

DWORD MoveTo(HDC context, INT16 x, INT16 y) {
    const native::Context real = RealContext(context);
    if (real == nullptr) return 0;
    const native::Point previous = native::MoveTo(real, x, y);
    return MAKELONG(static_cast<WORD>(previous.x), static_cast<WORD>(previous.y));
}

BOOL LineTo(HDC context, INT16 x, INT16 y) {
    const native::Context real = RealContext(context);
    return real != nullptr && native::LineTo(real, x, y) ? 1 : 0;
}

void DrawFocusRect(HDC context, const RECT* rect) {
    const native::Context real = RealContext(context);
    if (real != nullptr) native::DrawFocusRect(real, RealRect(*rect));
}

BOOL TextOut(HDC context, INT16 x, INT16 y, LPCSTR text, INT16 length) {
    const native::Context real = RealContext(context);
    return real != nullptr && native::TextOut(real, x, y, text, length) ? 1 : 0;
}

LONG TabbedTextOut(HDC context, INT16 x, INT16 y, LPCSTR text, INT16 length, INT16 tabCount, const INT16* tabPositions,
                   INT16 tabOrigin) {
    const native::Context real = RealContext(context);
    if (real == nullptr) return 0;
    return native::TabbedTextOut(real, x, y, text, length, Tabs(tabCount, tabPositions), tabOrigin);
}

HFONT CreateFont(const std::string& faceOrFile, INT16 pixelHeight, bool bold) {
    const native::Object font = native::CreateFont(faceOrFile, pixelHeight, bold);
    if (font == nullptr) {
        std::fprintf(stderr, "klova: no font face named \"%s\"\n", faceOrFile.c_str());
        return 0;
    }
    return win32::gdi::AddObject(font, false);
}

void Reset() {
    win32::gdi::ResetHandles();
}

}  // namespace platform::gdi
