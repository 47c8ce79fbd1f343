// The window and drawing seam: the Windows 3.1 USER, GDI and KERNEL services
// that the control calls, by their Windows names and argument orders.
//
// The control calls the free functions below. Which implementation answers is
// installed once with InstallWindowSystem; the reference platform installs its
// own, and a test may install another.
#pragma once

#include <cstdint>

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

constexpr WORD LOWORD(DWORD v) { return static_cast<WORD>(v & 0xFFFF); }
constexpr WORD HIWORD(DWORD v) { return static_cast<WORD>(v >> 16); }
constexpr DWORD MAKELONG(WORD low, WORD high) { return static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16); }
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) { return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16); }
constexpr BYTE GetRValue(COLORREF c) { return static_cast<BYTE>(c & 0xFF); }
constexpr BYTE GetGValue(COLORREF c) { return static_cast<BYTE>((c >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF c) { return static_cast<BYTE>((c >> 16) & 0xFF); }

// ---- Messages ----
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CTLCOLOR = 0x0019;
constexpr UINT WM_CANCELMODE = 0x001F;
constexpr UINT WM_MEASUREITEM = 0x002C;
constexpr UINT WM_SETFONT = 0x0030;
constexpr UINT WM_GETFONT = 0x0031;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_HSCROLL = 0x0114;
constexpr UINT WM_VSCROLL = 0x0115;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_USER = 0x0400;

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

// The services, one method per Windows operation. The reference platform
// implements all of them; a test double may implement what it needs.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    // Geometry
    virtual void GetWindowRect(HWND, RECT*) = 0;
    virtual void GetClientRect(HWND, RECT*) = 0;
    virtual BOOL SetWindowPos(HWND, HWND insertAfter, INT16 x, INT16 y, INT16 cx, INT16 cy, UINT flags) = 0;
    virtual void GetCursorPos(POINT*) = 0;
    virtual HWND SetFocus(HWND) = 0;
    virtual HWND GetParent(HWND) = 0;
    virtual INT16 GetClassName(HWND, LPSTR className, INT16 maxCount) = 0;

    // Scroll bars
    virtual void SetScrollRange(HWND, INT16 bar, INT16 minPos, INT16 maxPos, BOOL redraw) = 0;
    virtual void GetScrollRange(HWND, INT16 bar, INT16* minPos, INT16* maxPos) = 0;
    virtual INT16 SetScrollPos(HWND, INT16 bar, INT16 pos, BOOL redraw) = 0;
    virtual INT16 GetScrollPos(HWND, INT16 bar) = 0;
    virtual void ShowScrollBar(HWND, INT16 bar, BOOL show) = 0;

    // Device contexts and measuring
    virtual HDC GetDC(HWND) = 0;
    virtual INT16 ReleaseDC(HWND, HDC) = 0;
    virtual HGDIOBJ SelectObject(HDC, HGDIOBJ) = 0;
    virtual HGDIOBJ GetStockObject(INT16 object) = 0;
    virtual BOOL GetTextMetrics(HDC, TEXTMETRIC*) = 0;
    virtual DWORD GetTextExtent(HDC, LPCSTR text, INT16 length) = 0;
    virtual DWORD GetTabbedTextExtent(HDC, LPCSTR text, INT16 length, INT16 tabCount, const INT16* tabPositions) = 0;
    virtual INT16 GetSystemMetrics(INT16 index) = 0;
    virtual COLORREF GetSysColor(INT16 index) = 0;

    // Drawing
    virtual COLORREF GetTextColor(HDC) = 0;
    virtual COLORREF GetBkColor(HDC) = 0;
    virtual COLORREF SetTextColor(HDC, COLORREF) = 0;
    virtual COLORREF SetBkColor(HDC, COLORREF) = 0;
    virtual HBRUSH CreateSolidBrush(COLORREF) = 0;
    virtual HPEN CreatePen(INT16 style, INT16 width, COLORREF) = 0;
    virtual BOOL DeleteObject(HGDIOBJ) = 0;
    virtual INT16 FillRect(HDC, const RECT*, HBRUSH) = 0;
    virtual DWORD MoveTo(HDC, INT16 x, INT16 y) = 0;
    virtual BOOL LineTo(HDC, INT16 x, INT16 y) = 0;
    virtual void DrawFocusRect(HDC, const RECT*) = 0;
    virtual BOOL TextOut(HDC, INT16 x, INT16 y, LPCSTR text, INT16 length) = 0;
    virtual LONG TabbedTextOut(HDC, INT16 x, INT16 y, LPCSTR text, INT16 length, INT16 tabCount,
                               const INT16* tabPositions, INT16 tabOrigin) = 0;

    // Messages
    virtual LRESULT SendMessage(HWND, UINT message, WPARAM, LPARAM) = 0;

    // Timer and input
    virtual UINT SetTimer(HWND, UINT id, UINT elapse, TIMERPROC) = 0;
    virtual BOOL KillTimer(HWND, UINT id) = 0;
    virtual INT16 GetKeyState(INT16 virtualKey) = 0;

    // Memory
    virtual HGLOBAL GlobalAlloc(UINT flags, DWORD bytes) = 0;
    virtual void* GlobalLock(HGLOBAL) = 0;
    virtual BOOL GlobalUnlock(HGLOBAL) = 0;
    virtual HGLOBAL GlobalFree(HGLOBAL) = 0;

    // Far addresses: a selector:offset address resolved to bytes, checked to lie
    // within its segment (size bytes from the offset), and a usable address
    // given a selector:offset alias until it is unmapped.
    virtual void* MapSL(SEGPTR address, DWORD size) = 0;
    virtual LPCSTR MapSLString(SEGPTR address) = 0;
    virtual SEGPTR MapLS(const void* bytes, DWORD size) = 0;
    virtual void UnMapLS(SEGPTR address) = 0;

    // Files and strings
    virtual INT16 GetTempFileName(BYTE drive, LPCSTR prefix, UINT unique, LPSTR tempFileName) = 0;
    virtual INT16 lstrlen(LPCSTR text) = 0;
};

// Installs the implementation that answers every call below; returns the previous one.
WindowSystem* InstallWindowSystem(WindowSystem* system);
WindowSystem& InstalledWindowSystem();

void GetWindowRect(HWND, RECT*);
void GetClientRect(HWND, RECT*);
BOOL SetWindowPos(HWND, HWND insertAfter, INT16 x, INT16 y, INT16 cx, INT16 cy, UINT flags);
void GetCursorPos(POINT*);
HWND SetFocus(HWND);
HWND GetParent(HWND);
INT16 GetClassName(HWND, LPSTR className, INT16 maxCount);
void SetScrollRange(HWND, INT16 bar, INT16 minPos, INT16 maxPos, BOOL redraw);
void GetScrollRange(HWND, INT16 bar, INT16* minPos, INT16* maxPos);
INT16 SetScrollPos(HWND, INT16 bar, INT16 pos, BOOL redraw);
INT16 GetScrollPos(HWND, INT16 bar);
void ShowScrollBar(HWND, INT16 bar, BOOL show);
HDC GetDC(HWND);
INT16 ReleaseDC(HWND, HDC);
HGDIOBJ SelectObject(HDC, HGDIOBJ);
HGDIOBJ GetStockObject(INT16 object);
BOOL GetTextMetrics(HDC, TEXTMETRIC*);
DWORD GetTextExtent(HDC, LPCSTR text, INT16 length);
DWORD GetTabbedTextExtent(HDC, LPCSTR text, INT16 length, INT16 tabCount, const INT16* tabPositions);
INT16 GetSystemMetrics(INT16 index);
COLORREF GetSysColor(INT16 index);
COLORREF GetTextColor(HDC);
COLORREF GetBkColor(HDC);
COLORREF SetTextColor(HDC, COLORREF);
COLORREF SetBkColor(HDC, COLORREF);
HBRUSH CreateSolidBrush(COLORREF);
HPEN CreatePen(INT16 style, INT16 width, COLORREF);
BOOL DeleteObject(HGDIOBJ);
void SetRect(RECT*, INT16 left, INT16 top, INT16 right, INT16 bottom);
INT16 FillRect(HDC, const RECT*, HBRUSH);
DWORD MoveTo(HDC, INT16 x, INT16 y);
BOOL LineTo(HDC, INT16 x, INT16 y);
void DrawFocusRect(HDC, const RECT*);
BOOL TextOut(HDC, INT16 x, INT16 y, LPCSTR text, INT16 length);
LONG TabbedTextOut(HDC, INT16 x, INT16 y, LPCSTR text, INT16 length, INT16 tabCount, const INT16* tabPositions,
                   INT16 tabOrigin);
LRESULT SendMessage(HWND, UINT message, WPARAM, LPARAM);
UINT SetTimer(HWND, UINT id, UINT elapse, TIMERPROC);
BOOL KillTimer(HWND, UINT id);
INT16 GetKeyState(INT16 virtualKey);
HGLOBAL GlobalAlloc(UINT flags, DWORD bytes);
void* GlobalLock(HGLOBAL);
BOOL GlobalUnlock(HGLOBAL);
HGLOBAL GlobalFree(HGLOBAL);
void* MapSL(SEGPTR address, DWORD size);
LPCSTR MapSLString(SEGPTR address);
SEGPTR MapLS(const void* bytes, DWORD size);
void UnMapLS(SEGPTR address);
INT16 GetTempFileName(BYTE drive, LPCSTR prefix, UINT unique, LPSTR tempFileName);
INT16 lstrlen(LPCSTR text);
