// A platform's GDI: device contexts, fonts, pens and brushes, and the
// drawing the control does, by the Windows names and argument orders of the
// window seam; beyond those, fonts made from a face, pixels read back, and
// PNG screenshots. The reference platform draws into framebuffers of its
// own, the Win32 platform through GDI32; both answer as settled here.
//
// Handles are 16-bit. A stale or foreign handle (a released context, a pen
// passed as a brush) is refused: functions answer 0, FALSE or CLR_INVALID and
// draw nothing.
#pragma once

#include <string>

#include "platform/common/user/user.h"
#include "view/win16.h"

namespace platform::gdi {

// Stock objects besides the seam's SYSTEM_FONT.
constexpr INT16 WHITE_BRUSH = 0;
constexpr INT16 BLACK_PEN = 7;

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// The drawing services of the seam, with what Windows leaves open settled so:
// - GetDC: a new context draws with SYSTEM_FONT, BLACK_PEN and WHITE_BRUSH
//   selected, black text on white, the current position at 0,0, clipped to
//   the window's client area as it is at each drawing call (the window may
//   move or change size while the context is held; once it is gone, nothing
//   is drawn). ReleaseDC answers 1 when the context was taken for this window
//   and is now freed, else 0.
// - GetStockObject knows SYSTEM_FONT, WHITE_BRUSH and BLACK_PEN; SelectObject
//   answers the previous object of the same kind, or 0 when either handle is
//   refused; CreatePen makes solid pens one pixel wide only (width 0 or 1),
//   0 for any other; DeleteObject keeps stock objects (answering TRUE) and
//   refuses an object selected into a context (FALSE).
// - GetTextExtent answers the width in pixels in the low word and the font's
//   tmHeight in the high word.
// - Tab stops are pixel positions from the tab origin (0 when measuring),
//   increasing. With no stops there is one every eight tmAveCharWidth; with
//   one, one at every multiple of it. A tab takes the text to the first stop
//   beyond it; past the last of several stops, on to the multiples of eight
//   tmAveCharWidth. TabbedTextOut answers the extent as GetTabbedTextExtent
//   does, or 0 when refused.
// - TextOut and TabbedTextOut are opaque: the cell from x,y, the text's extent
//   wide and tmHeight high, is filled in the background colour and the glyphs
//   drawn in the text colour. SetTextColor and SetBkColor answer the previous
//   colour.
// - FillRect leaves out the right and bottom edges; MoveTo answers the
//   previous position, MAKELONG(x, y); LineTo draws with the selected pen and
//   leaves out the end point; DrawFocusRect inverts every other pixel of the
//   frame, so that drawing it again restores it.
KLOVA_DRAWING_SERVICES(KLOVA_FREE_SERVICE)

// A font from a face name ("DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif")
// or a font file path, at a height in pixels (the em size, 1 to 256),
// optionally bold (a file path given with bold is emboldened). 0, with a
// message on standard error, when the face or file cannot be had.
HFONT CreateFont(const std::string& faceOrFile, INT16 pixelHeight, bool bold);

// ---- Reading back ----
// The pixel at a point of a context's drawing area (COLORREF), or CLR_INVALID
// outside it.
COLORREF GetPixel(HDC, INT16 x, INT16 y);
COLORREF GetWindowPixel(HWND, INT16 clientX, INT16 clientY);

// A PNG of the window's whole outer rectangle (frame and scroll bars
// included). Answers false with a message on standard error when it cannot.
bool WriteWindowPng(HWND, const std::string& path);

// The contexts and objects made and alive now, the stock objects, which live
// as long as the program, left out (for leak checks).
struct ObjectCounts {
    std::size_t contexts = 0;
    std::size_t fonts = 0;
    std::size_t pens = 0;
    std::size_t brushes = 0;
};
ObjectCounts CountObjects();

// Puts the drawing layer back to its first state: no contexts or objects but
// the stock ones, the code page Windows-1252.
void Reset();

}  // namespace platform::gdi
