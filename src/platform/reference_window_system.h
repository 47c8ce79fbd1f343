// The window and drawing seam answered by the reference platform: every
// method forwards to the KERNEL, USER or GDI function of the same name.
#pragma once

#include "view/win16.h"

namespace platform {

// Has no data members, so the state behind the calls outlives any one object: windows, for
// example, sit in process-wide tables, and two instances would work on the same ones. Failures
// come back as plain return values, often 0.
class ReferenceWindowSystem : public WindowSystem {
public:
    void GetWindowRect(HWND, RECT*) override;
    void GetClientRect(HWND, RECT*) override;
    BOOL SetWindowPos(HWND, HWND insertAfter, INT16 x, INT16 y, INT16 cx, INT16 cy, UINT flags) override;
    void GetCursorPos(POINT*) override;
    HWND SetFocus(HWND) override;
    HWND GetParent(HWND) override;
    INT16 GetClassName(HWND, LPSTR className, INT16 maxCount) override;

    // The ends are stored as given, and the position is not moved to fit them.
    void SetScrollRange(HWND, INT16 bar, INT16 minPos, INT16 maxPos, BOOL redraw) override;
    void GetScrollRange(HWND, INT16 bar, INT16* minPos, INT16* maxPos) override;
    // Answers the position held before the call, so 0 means either that the bar stood at 0 or that
    // there is no such bar.
    INT16 SetScrollPos(HWND, INT16 bar, INT16 pos, BOOL redraw) override;
    INT16 GetScrollPos(HWND, INT16 bar) override;
    void ShowScrollBar(HWND, INT16 bar, BOOL show) override;

    HDC GetDC(HWND) override;
    // Pairs with GetDC and takes the same window that the context was got for.
    INT16 ReleaseDC(HWND, HDC) override;
    HGDIOBJ SelectObject(HDC, HGDIOBJ) override;
    HGDIOBJ GetStockObject(INT16 object) override;
    BOOL GetTextMetrics(HDC, TEXTMETRIC*) override;
    // Width is in the low word and height in the high word: 0x00100040 is 64 wide and 16 high.
    DWORD GetTextExtent(HDC, LPCSTR text, INT16 length) override;
    DWORD GetTabbedTextExtent(HDC, LPCSTR text, INT16 length, INT16 tabCount, const INT16* tabPositions) override;
    INT16 GetSystemMetrics(INT16 index) override;
    COLORREF GetSysColor(INT16 index) override;

    COLORREF GetTextColor(HDC) override;
    COLORREF GetBkColor(HDC) override;
    COLORREF SetTextColor(HDC, COLORREF) override;
    COLORREF SetBkColor(HDC, COLORREF) override;
    HBRUSH CreateSolidBrush(COLORREF) override;
    HPEN CreatePen(INT16 style, INT16 width, COLORREF) override;
    BOOL DeleteObject(HGDIOBJ) override;
    INT16 FillRect(HDC, const RECT*, HBRUSH) override;
    // Answers the previous position packed the same way, x in the low word and y in the high word.
    DWORD MoveTo(HDC, INT16 x, INT16 y) override;
    BOOL LineTo(HDC, INT16 x, INT16 y) override;
    void DrawFocusRect(HDC, const RECT*) override;
    BOOL TextOut(HDC, INT16 x, INT16 y, LPCSTR text, INT16 length) override;
    // Tab stops are measured from tabOrigin, not from x, so a line drawn in several pieces keeps
    // its columns.
    LONG TabbedTextOut(HDC, INT16 x, INT16 y, LPCSTR text, INT16 length, INT16 tabCount, const INT16* tabPositions,
                       INT16 tabOrigin) override;

    LRESULT SendMessage(HWND, UINT message, WPARAM, LPARAM) override;

    UINT SetTimer(HWND, UINT id, UINT elapse, TIMERPROC) override;
    BOOL KillTimer(HWND, UINT id) override;
    INT16 GetKeyState(INT16 virtualKey) override;

    HGLOBAL GlobalAlloc(UINT flags, DWORD bytes) override;
    void* GlobalLock(HGLOBAL) override;
    BOOL GlobalUnlock(HGLOBAL) override;
    HGLOBAL GlobalFree(HGLOBAL) override;

    void* MapSL(SEGPTR address, DWORD size) override;
    LPCSTR MapSLString(SEGPTR address) override;
    // Each address made here needs an UnMapLS once the 16-bit side is done with it.
    SEGPTR MapLS(const void* bytes, DWORD size) override;
    void UnMapLS(SEGPTR address) override;

    INT16 GetTempFileName(BYTE drive, LPCSTR prefix, UINT unique, LPSTR tempFileName) override;
    INT16 lstrlen(LPCSTR text) override;
};

}  // namespace platform
