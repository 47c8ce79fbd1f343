// The reference platform's GDI beyond what the control calls: fonts made from
// a face, pixels read back, and PNG screenshots.
#pragma once

#include <string>

#include "view/win16.h"

namespace platform::gdi {

// A font from a face name ("DejaVu Sans", "DejaVu Sans Mono", ...) or a font
// file path, at a height in pixels (the em size), optionally bold.
HFONT CreateFont(const std::string& faceOrFile, INT16 pixelHeight, bool bold);

// The pixel at a point of a window's client area (COLORREF), for tests.
COLORREF GetPixel(HDC, INT16 x, INT16 y);
COLORREF GetWindowPixel(HWND, INT16 clientX, INT16 clientY);

// A PNG of the window's whole outer rectangle (frame and scroll bars
// included). Answers false with a message on standard error when it cannot.
bool WriteWindowPng(HWND, const std::string& path);

// Puts the drawing layer back to its first state: no contexts or objects but
// the stock ones.
void Reset();

}  // namespace platform::gdi
