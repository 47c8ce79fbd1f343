// The reference platform's GDI: device contexts over a window's framebuffer,
// fonts, pens and brushes, and the drawing the control does, by the Windows
// names and argument orders of the window seam; beyond those, fonts made from
// a face, pixels read back, and PNG screenshots.
//
// Handles are 16-bit. A stale or foreign handle (a released context, a pen
// passed as a brush) is refused: functions answer 0, FALSE or CLR_INVALID and
// draw nothing.
#pragma once

#include <string>

#include "platform/user/user.h"
#include "view/win16.h"

namespace platform::gdi {

// Stock objects besides the seam's SYSTEM_FONT.
constexpr INT16 WHITE_BRUSH = 0;
constexpr INT16 BLACK_PEN = 7;

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// ---- Device contexts ----
// A new context draws with SYSTEM_FONT, BLACK_PEN and WHITE_BRUSH selected,
// black text on white, the current position at 0,0, clipped to the window's
// client area as it is at each drawing call (the window may move or change
// size while the context is held; once it is gone, nothing is drawn).
HDC GetDC(HWND);
// A context over pixels the caller owns, for drawing without a window;
// release it with ReleaseDC(0, context). 0 for a target with no framebuffer.
HDC CreateTargetDC(const user::DrawingTarget& target);
// 1 when the context was taken for this window and is now freed, else 0.
INT16 ReleaseDC(HWND, HDC);

// ---- Objects ----
HGDIOBJ GetStockObject(INT16 object);  // SYSTEM_FONT, WHITE_BRUSH, BLACK_PEN
// The previous object of the same kind, or 0 when either handle is refused.
HGDIOBJ SelectObject(HDC, HGDIOBJ);
HBRUSH CreateSolidBrush(COLORREF);
// Solid pens one pixel wide only (width 0 or 1); 0 for any other.
HPEN CreatePen(INT16 style, INT16 width, COLORREF);
// A font from a face name ("DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif")
// or a font file path, at a height in pixels (the em size, 1 to 256),
// optionally bold (a file path given with bold is emboldened). 0, with a
// message on standard error, when the face or file cannot be had.
HFONT CreateFont(const std::string& faceOrFile, INT16 pixelHeight, bool bold);
// Stock objects stay (and TRUE is answered); an object selected into a
// context is not deleted (FALSE).
BOOL DeleteObject(HGDIOBJ);

// ---- Text ----
BOOL GetTextMetrics(HDC, TEXTMETRIC*);
// Width in pixels in the low word, the font's tmHeight in the high word.
DWORD GetTextExtent(HDC, LPCSTR text, INT16 length);
// Tab stops are pixel positions from the tab origin (0 here), increasing. With
// no stops there is one every eight tmAveCharWidth; with one, one at every
// multiple of it. A tab takes the text to the first stop beyond it; past the
// last of several stops, on to the multiples of eight tmAveCharWidth.
DWORD GetTabbedTextExtent(HDC, LPCSTR text, INT16 length, INT16 tabCount, const INT16* tabPositions);
COLORREF GetTextColor(HDC);
COLORREF GetBkColor(HDC);
COLORREF SetTextColor(HDC, COLORREF);  // the previous colour
COLORREF SetBkColor(HDC, COLORREF);    // the previous colour
// Opaque: the cell from x,y, the text's extent wide and tmHeight high, is
// filled in the background colour and the glyphs drawn in the text colour.
BOOL TextOut(HDC, INT16 x, INT16 y, LPCSTR text, INT16 length);
// As TextOut, with tabs taken to the stops (see GetTabbedTextExtent for the
// rules), stops measured from tabOrigin. Answers the extent as
// GetTabbedTextExtent does, or 0 when refused.
LONG TabbedTextOut(HDC, INT16 x, INT16 y, LPCSTR text, INT16 length, INT16 tabCount, const INT16* tabPositions,
                   INT16 tabOrigin);

// ---- Drawing ----
INT16 FillRect(HDC, const RECT*, HBRUSH);  // right and bottom edges excluded
DWORD MoveTo(HDC, INT16 x, INT16 y);       // the previous position, MAKELONG(x, y)
BOOL LineTo(HDC, INT16 x, INT16 y);        // the selected pen, the end point not drawn
// A frame of every other pixel inverted, so that drawing it again restores it.
void DrawFocusRect(HDC, const RECT*);

// ---- Reading back ----
// The pixel at a point of a context's drawing area (COLORREF), or CLR_INVALID
// outside it.
COLORREF GetPixel(HDC, INT16 x, INT16 y);
COLORREF GetWindowPixel(HWND, INT16 clientX, INT16 clientY);

// A PNG of the window's whole outer rectangle (frame and scroll bars
// included). Answers false with a message on standard error when it cannot.
bool WriteWindowPng(HWND, const std::string& path);

// Puts the drawing layer back to its first state: no contexts or objects but
// the stock ones.
void Reset();

}  // namespace platform::gdi
