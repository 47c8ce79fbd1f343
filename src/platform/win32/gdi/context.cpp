// Contexts on GDI32: colours, the current position, the font's metrics,
// pixels read back.
#include "platform/common/gdi/gdi.h"
#include "platform/win32/gdi/gdi_state.h"

namespace platform::gdi {
namespace {

namespace native = win32::native;
using win32::gdi::RealContext;

}  // namespace

// Both the handle and the window have to match. A context got for another window is refused with 0
// and stays in the table, so its rightful owner can still release it.
INT16 ReleaseDC(HWND window, HDC context) {
    const win32::gdi::Context* found = win32::gdi::FindContext(context);
    if (found == nullptr || found->window != window) return 0;
    // The real context goes back first, because found points at the entry that RemoveContext takes
    // out of the table.
    native::ReleaseDC(found->realWindow, found->real);
    win32::gdi::RemoveContext(context);
    return 1;
}

BOOL GetTextMetrics(HDC context, TEXTMETRIC* metrics) {
    const native::Context real = RealContext(context);
    native::TextMetrics got{};
    // On failure the caller's structure is left untouched; it is filled in one go only after the
    // real call succeeds.
    if (real == nullptr || !native::GetTextMetrics(real, got)) return 0;
    const auto narrow = [](int value) { return static_cast<INT16>(value); };
    // Only the low 8 bits survive, so a character code of 0x2122 would become 0x22. Values up to
    // 255 pass unchanged.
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

// CLR_INVALID marks a stale context and cannot be mistaken for black, which is 0.
COLORREF GetTextColor(HDC context) {
    const native::Context real = RealContext(context);
    return real != nullptr ? native::GetTextColor(real) : CLR_INVALID;
}

COLORREF GetBkColor(HDC context) {
    const native::Context real = RealContext(context);
    return real != nullptr ? native::GetBkColor(real) : CLR_INVALID;
}

// Answers the colour that was set before, which a caller can pass back later to restore it.
COLORREF SetTextColor(HDC context, COLORREF color) {
    const native::Context real = RealContext(context);
    return real != nullptr ? native::SetTextColor(real, color) : CLR_INVALID;
}

COLORREF SetBkColor(HDC context, COLORREF color) {
    const native::Context real = RealContext(context);
    return real != nullptr ? native::SetBkColor(real, color) : CLR_INVALID;
}

// The 16-bit coordinates widen with their sign, so negative ones stay negative.
COLORREF GetPixel(HDC context, INT16 x, INT16 y) {
    const native::Context real = RealContext(context);
    return real != nullptr ? native::GetPixel(real, x, y) : CLR_INVALID;
}

DWORD MoveTo(HDC context, INT16 x, INT16 y) {
    const native::Context real = RealContext(context);
    if (real == nullptr) return 0;
    const native::Point previous = native::MoveTo(real, x, y);
    // Each coordinate is cut to its low 16 bits before packing, so a sign cannot spill into the
    // other half: a previous point of (-1, 5) gives 0x0005FFFF. A previous point of (0, 0) gives
    // 0, the same answer as a stale context.
    return MAKELONG(static_cast<WORD>(previous.x), static_cast<WORD>(previous.y));
}

}  // namespace platform::gdi
