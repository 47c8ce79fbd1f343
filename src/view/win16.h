// The window and drawing seam: the Windows 3.1 USER, GDI and KERNEL services
// that the control calls, by their Windows names and argument orders.
//
// The control calls the free functions below. Which implementation answers is
// installed once with InstallWindowSystem; the reference platform installs its
// own, and a test may install another.
#pragma once

#include <cstdint>

#include "view/seam_services.h"

// ---- Windows types, 16-bit as on Windows 3.1 ----
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using BOOL = std::int16_t;
using UINT = std::uint16_t;
using INT16 = std::int16_t;

using HANDLE = WORD;
using HWND = WORD;
using HDC = WORD;
using HGDIOBJ = WORD;
using HFONT = WORD;
using HBRUSH = WORD;
using HPEN = WORD;
using HGLOBAL = WORD;
using HINSTANCE = WORD;

using WPARAM = WORD;
using LPARAM = LONG;
using LRESULT = LONG;
using COLORREF = DWORD;

// A far address: selector in the high word, offset in the low word.
using SEGPTR = DWORD;

using LPSTR = char*;
using LPCSTR = const char*;

using FARPROC = void (*)();
using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using TIMERPROC = void (*)(HWND, UINT, UINT, DWORD);

struct RECT {
    INT16 left;
    INT16 top;
    INT16 right;
    INT16 bottom;
};

struct POINT {
    INT16 x;
    INT16 y;
};

struct TEXTMETRIC {
    INT16 tmHeight;
    INT16 tmAscent;
    INT16 tmDescent;
    INT16 tmInternalLeading;
    INT16 tmExternalLeading;
    INT16 tmAveCharWidth;
    INT16 tmMaxCharWidth;
    INT16 tmWeight;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
    INT16 tmOverhang;
    INT16 tmDigitizedAspectX;
    INT16 tmDigitizedAspectY;
};

constexpr WORD LOWORD(DWORD v) {
    return static_cast<WORD>(v & 0xFFFF);
}
constexpr WORD HIWORD(DWORD v) {
    return static_cast<WORD>(v >> 16);
}
constexpr DWORD MAKELONG(WORD low, WORD high) {
    return static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16);
}
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) {
    return static_cast<BYTE>(c & 0xFF);
}
constexpr BYTE GetGValue(COLORREF c) {
    return static_cast<BYTE>((c >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF c) {
    return static_cast<BYTE>((c >> 16) & 0xFF);
}

// ---- Messages ----
// The window messages, one row each: MESSAGE(name, number, code), the code
// being the message's in the fuzzer's actions (driver/action_codes.h), -1
// for one it never sends. The kept corpora hold these codes: a code once
// given is never changed or given again, and a new message takes the next
// code after every other, the control's own messages (host/messages.h)
// included. driver/action_codes.h checks that the codes leave no gap.
#define KLOVA_WINDOW_MESSAGES(MESSAGE)    \
    MESSAGE(WM_CREATE, 0x0001, -1)        \
    MESSAGE(WM_DESTROY, 0x0002, -1)       \
    MESSAGE(WM_SIZE, 0x0005, 0)           \
    MESSAGE(WM_SETFOCUS, 0x0007, 1)       \
    MESSAGE(WM_KILLFOCUS, 0x0008, 2)      \
    MESSAGE(WM_PAINT, 0x000F, 3)          \
    MESSAGE(WM_CTLCOLOR, 0x0019, 4)       \
    MESSAGE(WM_CANCELMODE, 0x001F, 5)     \
    MESSAGE(WM_MEASUREITEM, 0x002C, 6)    \
    MESSAGE(WM_SETFONT, 0x0030, 7)        \
    MESSAGE(WM_GETFONT, 0x0031, 8)        \
    MESSAGE(WM_KEYDOWN, 0x0100, 9)        \
    MESSAGE(WM_KEYUP, 0x0101, 10)         \
    MESSAGE(WM_CHAR, 0x0102, 11)          \
    MESSAGE(WM_TIMER, 0x0113, 12)         \
    MESSAGE(WM_HSCROLL, 0x0114, 13)       \
    MESSAGE(WM_VSCROLL, 0x0115, 14)       \
    MESSAGE(WM_MOUSEMOVE, 0x0200, 15)     \
    MESSAGE(WM_LBUTTONDOWN, 0x0201, 16)   \
    MESSAGE(WM_LBUTTONUP, 0x0202, 17)     \
    MESSAGE(WM_LBUTTONDBLCLK, 0x0203, 18) \
    MESSAGE(WM_USER, 0x0400, -1)

#define KLOVA_DEFINE_MESSAGE(name, number, code) constexpr UINT name = number;
KLOVA_WINDOW_MESSAGES(KLOVA_DEFINE_MESSAGE)

constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;

// ---- Virtual keys ----
constexpr INT16 VK_LBUTTON = 0x01;
constexpr INT16 VK_RETURN = 0x0D;
constexpr INT16 VK_SHIFT = 0x10;
constexpr INT16 VK_CONTROL = 0x11;
constexpr INT16 VK_ESCAPE = 0x1B;
constexpr INT16 VK_SPACE = 0x20;
constexpr INT16 VK_PRIOR = 0x21;
constexpr INT16 VK_NEXT = 0x22;
constexpr INT16 VK_END = 0x23;
constexpr INT16 VK_HOME = 0x24;
constexpr INT16 VK_LEFT = 0x25;
constexpr INT16 VK_UP = 0x26;
constexpr INT16 VK_RIGHT = 0x27;
constexpr INT16 VK_DOWN = 0x28;

// ---- Scroll bars ----
constexpr INT16 SB_HORZ = 0;
constexpr INT16 SB_VERT = 1;
constexpr WORD SB_LINEUP = 0;
constexpr WORD SB_LINELEFT = 0;
constexpr WORD SB_LINEDOWN = 1;
constexpr WORD SB_LINERIGHT = 1;
constexpr WORD SB_PAGEUP = 2;
constexpr WORD SB_PAGELEFT = 2;
constexpr WORD SB_PAGEDOWN = 3;
constexpr WORD SB_PAGERIGHT = 3;
constexpr WORD SB_THUMBPOSITION = 4;
constexpr WORD SB_THUMBTRACK = 5;
constexpr WORD SB_TOP = 6;
constexpr WORD SB_BOTTOM = 7;
constexpr WORD SB_ENDSCROLL = 8;

// ---- Window styles and positioning ----
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr WORD CS_VREDRAW = 0x0001;
constexpr WORD CS_HREDRAW = 0x0002;
constexpr WORD CS_DBLCLKS = 0x0008;
constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOACTIVATE = 0x0010;

// ---- GDI ----
constexpr INT16 SYSTEM_FONT = 13;
constexpr INT16 PS_SOLID = 0;
constexpr INT16 SM_CYHSCROLL = 3;
constexpr INT16 SM_CXVSCROLL = 2;
constexpr INT16 COLOR_HIGHLIGHT = 13;
constexpr INT16 COLOR_HIGHLIGHTTEXT = 14;

// ---- Memory ----
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;

// The services by their Windows names and argument orders, in three groups
// (memory and files, windows and input, drawing).
#define KLOVA_MEMORY_SERVICES(SERVICE)                                                            \
    SERVICE(HGLOBAL, GlobalAlloc, (UINT flags, DWORD bytes), (flags, bytes))                      \
    SERVICE(void*, GlobalLock, (HGLOBAL memory), (memory))                                        \
    SERVICE(BOOL, GlobalUnlock, (HGLOBAL memory), (memory))                                       \
    SERVICE(HGLOBAL, GlobalFree, (HGLOBAL memory), (memory))                                      \
    /* Far addresses: a selector:offset address resolved to bytes, checked to */                  \
    /* lie within its segment (size bytes from the offset), a text's checked */                   \
    /* to end within it (MapSLText also gives the bytes before its zero), and */                  \
    /* a usable address given a selector:offset alias until it is unmapped. */                    \
    SERVICE(void*, MapSL, (SEGPTR address, DWORD size), (address, size))                          \
    SERVICE(LPCSTR, MapSLString, (SEGPTR address), (address))                                     \
    SERVICE(LPCSTR, MapSLText, (SEGPTR address, DWORD * length), (address, length))               \
    SERVICE(SEGPTR, MapLS, (const void* bytes, DWORD size), (bytes, size))                        \
    SERVICE(void, UnMapLS, (SEGPTR address), (address))                                           \
    SERVICE(INT16, GetTempFileName, (BYTE drive, LPCSTR prefix, UINT unique, LPSTR tempFileName), \
            (drive, prefix, unique, tempFileName))                                                \
    SERVICE(INT16, lstrlen, (LPCSTR text), (text))

#define KLOVA_WINDOW_SERVICES(SERVICE)                                                                                 \
    SERVICE(void, GetWindowRect, (HWND window, RECT * rect), (window, rect))                                           \
    SERVICE(void, GetClientRect, (HWND window, RECT * rect), (window, rect))                                           \
    SERVICE(BOOL, SetWindowPos, (HWND window, HWND insertAfter, INT16 x, INT16 y, INT16 cx, INT16 cy, UINT flags),     \
            (window, insertAfter, x, y, cx, cy, flags))                                                                \
    SERVICE(void, GetCursorPos, (POINT * point), (point))                                                              \
    SERVICE(HWND, SetFocus, (HWND window), (window))                                                                   \
    SERVICE(HWND, GetParent, (HWND window), (window))                                                                  \
    SERVICE(INT16, GetClassName, (HWND window, LPSTR className, INT16 maxCount), (window, className, maxCount))        \
    SERVICE(void, SetScrollRange, (HWND window, INT16 bar, INT16 minPos, INT16 maxPos, BOOL redraw),                   \
            (window, bar, minPos, maxPos, redraw))                                                                     \
    SERVICE(void, GetScrollRange, (HWND window, INT16 bar, INT16 * minPos, INT16 * maxPos),                            \
            (window, bar, minPos, maxPos))                                                                             \
    SERVICE(INT16, SetScrollPos, (HWND window, INT16 bar, INT16 pos, BOOL redraw), (window, bar, pos, redraw))         \
    SERVICE(INT16, GetScrollPos, (HWND window, INT16 bar), (window, bar))                                              \
    SERVICE(void, ShowScrollBar, (HWND window, INT16 bar, BOOL show), (window, bar, show))                             \
    SERVICE(INT16, GetSystemMetrics, (INT16 index), (index))                                                           \
    SERVICE(COLORREF, GetSysColor, (INT16 index), (index))                                                             \
    SERVICE(LRESULT, SendMessage, (HWND window, UINT message, WPARAM wParam, LPARAM lParam),                           \
            (window, message, wParam, lParam))                                                                         \
    SERVICE(UINT, SetTimer, (HWND window, UINT id, UINT elapse, TIMERPROC procedure), (window, id, elapse, procedure)) \
    SERVICE(BOOL, KillTimer, (HWND window, UINT id), (window, id))                                                     \
    SERVICE(INT16, GetKeyState, (INT16 virtualKey), (virtualKey))

#define KLOVA_DRAWING_SERVICES(SERVICE)                                                                      \
    SERVICE(HDC, GetDC, (HWND window), (window))                                                             \
    SERVICE(INT16, ReleaseDC, (HWND window, HDC dc), (window, dc))                                           \
    SERVICE(HGDIOBJ, SelectObject, (HDC dc, HGDIOBJ object), (dc, object))                                   \
    SERVICE(HGDIOBJ, GetStockObject, (INT16 object), (object))                                               \
    SERVICE(BOOL, GetTextMetrics, (HDC dc, TEXTMETRIC * metrics), (dc, metrics))                             \
    SERVICE(DWORD, GetTextExtent, (HDC dc, LPCSTR text, INT16 length), (dc, text, length))                   \
    SERVICE(DWORD, GetTabbedTextExtent,                                                                      \
            (HDC dc, LPCSTR text, INT16 length, INT16 tabCount, const INT16* tabPositions),                  \
            (dc, text, length, tabCount, tabPositions))                                                      \
    SERVICE(COLORREF, GetTextColor, (HDC dc), (dc))                                                          \
    SERVICE(COLORREF, GetBkColor, (HDC dc), (dc))                                                            \
    SERVICE(COLORREF, SetTextColor, (HDC dc, COLORREF color), (dc, color))                                   \
    SERVICE(COLORREF, SetBkColor, (HDC dc, COLORREF color), (dc, color))                                     \
    SERVICE(HBRUSH, CreateSolidBrush, (COLORREF color), (color))                                             \
    SERVICE(HPEN, CreatePen, (INT16 style, INT16 width, COLORREF color), (style, width, color))              \
    SERVICE(BOOL, DeleteObject, (HGDIOBJ object), (object))                                                  \
    SERVICE(INT16, FillRect, (HDC dc, const RECT* rect, HBRUSH brush), (dc, rect, brush))                    \
    SERVICE(DWORD, MoveTo, (HDC dc, INT16 x, INT16 y), (dc, x, y))                                           \
    SERVICE(BOOL, LineTo, (HDC dc, INT16 x, INT16 y), (dc, x, y))                                            \
    SERVICE(void, DrawFocusRect, (HDC dc, const RECT* rect), (dc, rect))                                     \
    SERVICE(BOOL, TextOut, (HDC dc, INT16 x, INT16 y, LPCSTR text, INT16 length), (dc, x, y, text, length))  \
    SERVICE(LONG, TabbedTextOut,                                                                             \
            (HDC dc, INT16 x, INT16 y, LPCSTR text, INT16 length, INT16 tabCount, const INT16* tabPositions, \
             INT16 tabOrigin),                                                                               \
            (dc, x, y, text, length, tabCount, tabPositions, tabOrigin))

#define KLOVA_WIN16_SERVICES(SERVICE) \
    KLOVA_MEMORY_SERVICES(SERVICE)    \
    KLOVA_WINDOW_SERVICES(SERVICE)    \
    KLOVA_DRAWING_SERVICES(SERVICE)

// What answers the services: the platform's implementation, or a test's.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    KLOVA_WIN16_SERVICES(KLOVA_PURE_SERVICE)
};

// Passes every service on to another window system; a double derives from it
// and overrides what it changes.
class WindowSystemWrapper : public SeamWrapper<WindowSystem> {
public:
    using SeamWrapper::SeamWrapper;
    KLOVA_WIN16_SERVICES(KLOVA_WRAPPED_SERVICE)
};

// Installs the implementation that answers every call below; returns the previous one.
WindowSystem* InstallWindowSystem(WindowSystem* system);
WindowSystem& InstalledWindowSystem();

// What the calls below read.
extern constinit InstalledSeam<WindowSystem> installedWindowSystem;

// The services the control calls, answered by the installed window system.
#define KLOVA_WINDOW_SYSTEM_SERVICE(...) KLOVA_INSTALLED_SERVICE(installedWindowSystem, __VA_ARGS__)
KLOVA_WIN16_SERVICES(KLOVA_WINDOW_SYSTEM_SERVICE)
#undef KLOVA_WINDOW_SYSTEM_SERVICE

// Computed here, as Windows computes it without a window.
void SetRect(RECT*, INT16 left, INT16 top, INT16 right, INT16 bottom);
