// Forwards every window and drawing service to the installed implementation.
#include "view/win16.h"

#include <cstdio>
#include <cstdlib>

namespace {
WindowSystem* installed = nullptr;
}  // namespace

WindowSystem* InstallWindowSystem(WindowSystem* system) {
    WindowSystem* previous = installed;
    installed = system;
    return previous;
}

WindowSystem& InstalledWindowSystem() {
    if (installed == nullptr) {
        std::fputs("klova: no window system installed\n", stderr);
        std::abort();
    }
    return *installed;
}

void GetWindowRect(HWND a0, RECT* a1) {
    InstalledWindowSystem().GetWindowRect(a0, a1);
}

void GetClientRect(HWND a0, RECT* a1) {
    InstalledWindowSystem().GetClientRect(a0, a1);
}

BOOL SetWindowPos(HWND a0, HWND insertAfter, INT16 x, INT16 y, INT16 cx, INT16 cy, UINT flags) {
    return InstalledWindowSystem().SetWindowPos(a0, insertAfter, x, y, cx, cy, flags);
}

void GetCursorPos(POINT* a0) {
    InstalledWindowSystem().GetCursorPos(a0);
}

HWND SetFocus(HWND a0) {
    return InstalledWindowSystem().SetFocus(a0);
}

HWND GetParent(HWND a0) {
    return InstalledWindowSystem().GetParent(a0);
}

INT16 GetClassName(HWND window, LPSTR className, INT16 maxCount) {
    return InstalledWindowSystem().GetClassName(window, className, maxCount);
}

void SetScrollRange(HWND a0, INT16 bar, INT16 minPos, INT16 maxPos, BOOL redraw) {
    InstalledWindowSystem().SetScrollRange(a0, bar, minPos, maxPos, redraw);
}

void GetScrollRange(HWND a0, INT16 bar, INT16* minPos, INT16* maxPos) {
    InstalledWindowSystem().GetScrollRange(a0, bar, minPos, maxPos);
}

INT16 SetScrollPos(HWND a0, INT16 bar, INT16 pos, BOOL redraw) {
    return InstalledWindowSystem().SetScrollPos(a0, bar, pos, redraw);
}

INT16 GetScrollPos(HWND a0, INT16 bar) {
    return InstalledWindowSystem().GetScrollPos(a0, bar);
}

void ShowScrollBar(HWND a0, INT16 bar, BOOL show) {
    InstalledWindowSystem().ShowScrollBar(a0, bar, show);
}

HDC GetDC(HWND a0) {
    return InstalledWindowSystem().GetDC(a0);
}

INT16 ReleaseDC(HWND a0, HDC a1) {
    return InstalledWindowSystem().ReleaseDC(a0, a1);
}

HGDIOBJ SelectObject(HDC a0, HGDIOBJ a1) {
    return InstalledWindowSystem().SelectObject(a0, a1);
}

HGDIOBJ GetStockObject(INT16 object) {
    return InstalledWindowSystem().GetStockObject(object);
}

BOOL GetTextMetrics(HDC a0, TEXTMETRIC* a1) {
    return InstalledWindowSystem().GetTextMetrics(a0, a1);
}

DWORD GetTextExtent(HDC a0, LPCSTR text, INT16 length) {
    return InstalledWindowSystem().GetTextExtent(a0, text, length);
}

DWORD GetTabbedTextExtent(HDC a0, LPCSTR text, INT16 length, INT16 tabCount, const INT16* tabPositions) {
    return InstalledWindowSystem().GetTabbedTextExtent(a0, text, length, tabCount, tabPositions);
}

INT16 GetSystemMetrics(INT16 index) {
    return InstalledWindowSystem().GetSystemMetrics(index);
}

COLORREF GetSysColor(INT16 index) {
    return InstalledWindowSystem().GetSysColor(index);
}

COLORREF GetTextColor(HDC a0) {
    return InstalledWindowSystem().GetTextColor(a0);
}

COLORREF GetBkColor(HDC a0) {
    return InstalledWindowSystem().GetBkColor(a0);
}

COLORREF SetTextColor(HDC a0, COLORREF a1) {
    return InstalledWindowSystem().SetTextColor(a0, a1);
}

COLORREF SetBkColor(HDC a0, COLORREF a1) {
    return InstalledWindowSystem().SetBkColor(a0, a1);
}

HBRUSH CreateSolidBrush(COLORREF a0) {
    return InstalledWindowSystem().CreateSolidBrush(a0);
}

HPEN CreatePen(INT16 style, INT16 width, COLORREF a2) {
    return InstalledWindowSystem().CreatePen(style, width, a2);
}

BOOL DeleteObject(HGDIOBJ a0) {
    return InstalledWindowSystem().DeleteObject(a0);
}

void SetRect(RECT* rect, INT16 left, INT16 top, INT16 right, INT16 bottom) {
    *rect = RECT{left, top, right, bottom};
}

INT16 FillRect(HDC a0, const RECT* a1, HBRUSH a2) {
    return InstalledWindowSystem().FillRect(a0, a1, a2);
}

DWORD MoveTo(HDC a0, INT16 x, INT16 y) {
    return InstalledWindowSystem().MoveTo(a0, x, y);
}

BOOL LineTo(HDC a0, INT16 x, INT16 y) {
    return InstalledWindowSystem().LineTo(a0, x, y);
}

void DrawFocusRect(HDC a0, const RECT* a1) {
    InstalledWindowSystem().DrawFocusRect(a0, a1);
}

BOOL TextOut(HDC a0, INT16 x, INT16 y, LPCSTR text, INT16 length) {
    return InstalledWindowSystem().TextOut(a0, x, y, text, length);
}

LONG TabbedTextOut(HDC a0, INT16 x, INT16 y, LPCSTR text, INT16 length, INT16 tabCount, const INT16* tabPositions, INT16 tabOrigin) {
    return InstalledWindowSystem().TabbedTextOut(a0, x, y, text, length, tabCount, tabPositions, tabOrigin);
}

LRESULT SendMessage(HWND a0, UINT message, WPARAM a2, LPARAM a3) {
    return InstalledWindowSystem().SendMessage(a0, message, a2, a3);
}

UINT SetTimer(HWND a0, UINT id, UINT elapse, TIMERPROC a3) {
    return InstalledWindowSystem().SetTimer(a0, id, elapse, a3);
}

BOOL KillTimer(HWND a0, UINT id) {
    return InstalledWindowSystem().KillTimer(a0, id);
}

INT16 GetKeyState(INT16 virtualKey) {
    return InstalledWindowSystem().GetKeyState(virtualKey);
}

HGLOBAL GlobalAlloc(UINT flags, DWORD bytes) {
    return InstalledWindowSystem().GlobalAlloc(flags, bytes);
}

void* GlobalLock(HGLOBAL a0) {
    return InstalledWindowSystem().GlobalLock(a0);
}

BOOL GlobalUnlock(HGLOBAL a0) {
    return InstalledWindowSystem().GlobalUnlock(a0);
}

HGLOBAL GlobalFree(HGLOBAL a0) {
    return InstalledWindowSystem().GlobalFree(a0);
}

void* MapSL(SEGPTR address, DWORD size) {
    return InstalledWindowSystem().MapSL(address, size);
}

LPCSTR MapSLString(SEGPTR address) {
    return InstalledWindowSystem().MapSLString(address);
}

SEGPTR MapLS(const void* bytes, DWORD size) {
    return InstalledWindowSystem().MapLS(bytes, size);
}

void UnMapLS(SEGPTR address) {
    InstalledWindowSystem().UnMapLS(address);
}

INT16 GetTempFileName(BYTE drive, LPCSTR prefix, UINT unique, LPSTR tempFileName) {
    return InstalledWindowSystem().GetTempFileName(drive, prefix, unique, tempFileName);
}

INT16 lstrlen(LPCSTR text) {
    return InstalledWindowSystem().lstrlen(text);
}
