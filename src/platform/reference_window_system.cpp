/*
 * Implements the window system interface by passing each call on to the function of the same name
 * in the user, gdi or kernel namespace. The class adds no checks, conversions or state of its own,
 * so results and failure values are those of the function called. The namespace in front of each
 * call is essential: inside a member function the bare name would find the member itself, and the
 * call would recurse without end.
 */
#include "platform/reference_window_system.h"

#include "platform/gdi/gdi.h"
#include "platform/kernel/kernel.h"
#include "platform/user/user.h"

namespace platform {

// An unknown window gives an all-zero rectangle and no other sign of failure, so callers that must
// know have to test the handle another way.
void ReferenceWindowSystem::GetWindowRect(HWND window, RECT* rect) {
    user::GetWindowRect(window, rect);
}
// Right and bottom are the client size, because the rectangle starts at 0, 0. Shown scroll bars
// are already taken off, so the answer changes when a bar is shown or hidden.
void ReferenceWindowSystem::GetClientRect(HWND window, RECT* rect) {
    user::GetClientRect(window, rect);
}
// The window to insert after is passed on but has no effect there; only the place and size, as the
// flags allow, are applied.
BOOL ReferenceWindowSystem::SetWindowPos(HWND window, HWND insertAfter, INT16 x, INT16 y, INT16 cx, INT16 cy,
                                         UINT flags) {
    return user::SetWindowPos(window, insertAfter, x, y, cx, cy, flags);
}
void ReferenceWindowSystem::GetCursorPos(POINT* point) {
    user::GetCursorPos(point);
}
HWND ReferenceWindowSystem::SetFocus(HWND window) {
    return user::SetFocus(window);
}
HWND ReferenceWindowSystem::GetParent(HWND window) {
    return user::GetParent(window);
}

// The buffer must hold maxCount characters, terminator included. The name comes back as spelled
// when the class was registered, which may differ in case from the one given to CreateWindow.
INT16 ReferenceWindowSystem::GetClassName(HWND window, LPSTR className, INT16 maxCount) {
    return user::GetClassName(window, className, maxCount);
}

// Setting the range it already has costs almost nothing unless a postponed drawing is now asked
// for, so callers may repeat it for each line they add.
void ReferenceWindowSystem::SetScrollRange(HWND window, INT16 bar, INT16 minPos, INT16 maxPos, BOOL redraw) {
    user::SetScrollRange(window, bar, minPos, maxPos, redraw);
}
// Both pointers are written through without a test, so neither may be null. An unknown window or
// bar gives 0 and 0.
void ReferenceWindowSystem::GetScrollRange(HWND window, INT16 bar, INT16* minPos, INT16* maxPos) {
    user::GetScrollRange(window, bar, minPos, maxPos);
}
// Returns the position before the change. The value is stored as given, even outside the range;
// only the layout clamps it when the thumb is placed.
INT16 ReferenceWindowSystem::SetScrollPos(HWND window, INT16 bar, INT16 pos, BOOL redraw) {
    return user::SetScrollPos(window, bar, pos, redraw);
}
INT16 ReferenceWindowSystem::GetScrollPos(HWND window, INT16 bar) {
    return user::GetScrollPos(window, bar);
}
// Changing a bar's visibility changes the client area too, so sizes read earlier are out of date
// afterwards. Asking for the state the bar already has does nothing.
void ReferenceWindowSystem::ShowScrollBar(HWND window, INT16 bar, BOOL show) {
    user::ShowScrollBar(window, bar, show);
}

// Windows itself puts GetDC, ReleaseDC, FillRect, DrawFocusRect and the tabbed text calls in USER;
// here they go to gdi with the other drawing calls.
HDC ReferenceWindowSystem::GetDC(HWND window) {
    return gdi::GetDC(window);
}
INT16 ReferenceWindowSystem::ReleaseDC(HWND window, HDC context) {
    return gdi::ReleaseDC(window, context);
}
HGDIOBJ ReferenceWindowSystem::SelectObject(HDC context, HGDIOBJ object) {
    return gdi::SelectObject(context, object);
}
HGDIOBJ ReferenceWindowSystem::GetStockObject(INT16 object) {
    return gdi::GetStockObject(object);
}
BOOL ReferenceWindowSystem::GetTextMetrics(HDC context, TEXTMETRIC* metrics) {
    return gdi::GetTextMetrics(context, metrics);
}
DWORD ReferenceWindowSystem::GetTextExtent(HDC context, LPCSTR text, INT16 length) {
    return gdi::GetTextExtent(context, text, length);
}
DWORD ReferenceWindowSystem::GetTabbedTextExtent(HDC context, LPCSTR text, INT16 length, INT16 tabCount,
                                                 const INT16* tabPositions) {
    return gdi::GetTabbedTextExtent(context, text, length, tabCount, tabPositions);
}
// Metrics and colours come from user, not gdi, although drawing code is their main reader.
INT16 ReferenceWindowSystem::GetSystemMetrics(INT16 index) {
    return user::GetSystemMetrics(index);
}
COLORREF ReferenceWindowSystem::GetSysColor(INT16 index) {
    return user::GetSysColor(index);
}

COLORREF ReferenceWindowSystem::GetTextColor(HDC context) {
    return gdi::GetTextColor(context);
}
COLORREF ReferenceWindowSystem::GetBkColor(HDC context) {
    return gdi::GetBkColor(context);
}
COLORREF ReferenceWindowSystem::SetTextColor(HDC context, COLORREF color) {
    return gdi::SetTextColor(context, color);
}
COLORREF ReferenceWindowSystem::SetBkColor(HDC context, COLORREF color) {
    return gdi::SetBkColor(context, color);
}
HBRUSH ReferenceWindowSystem::CreateSolidBrush(COLORREF color) {
    return gdi::CreateSolidBrush(color);
}
HPEN ReferenceWindowSystem::CreatePen(INT16 style, INT16 width, COLORREF color) {
    return gdi::CreatePen(style, width, color);
}
BOOL ReferenceWindowSystem::DeleteObject(HGDIOBJ object) {
    return gdi::DeleteObject(object);
}
INT16 ReferenceWindowSystem::FillRect(HDC context, const RECT* rect, HBRUSH brush) {
    return gdi::FillRect(context, rect, brush);
}
DWORD ReferenceWindowSystem::MoveTo(HDC context, INT16 x, INT16 y) {
    return gdi::MoveTo(context, x, y);
}
BOOL ReferenceWindowSystem::LineTo(HDC context, INT16 x, INT16 y) {
    return gdi::LineTo(context, x, y);
}
void ReferenceWindowSystem::DrawFocusRect(HDC context, const RECT* rect) {
    gdi::DrawFocusRect(context, rect);
}
BOOL ReferenceWindowSystem::TextOut(HDC context, INT16 x, INT16 y, LPCSTR text, INT16 length) {
    return gdi::TextOut(context, x, y, text, length);
}
LONG ReferenceWindowSystem::TabbedTextOut(HDC context, INT16 x, INT16 y, LPCSTR text, INT16 length, INT16 tabCount,
                                          const INT16* tabPositions, INT16 tabOrigin) {
    return gdi::TabbedTextOut(context, x, y, text, length, tabCount, tabPositions, tabOrigin);
}

// The handler may destroy windows, including the one addressed, before this returns, so a caller
// should look its window up again afterwards.
LRESULT ReferenceWindowSystem::SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return user::SendMessage(window, message, wParam, lParam);
}

// Window timers are separate from the system timer that repeats a held scroll arrow, which is set
// inside user and does not pass through here.
UINT ReferenceWindowSystem::SetTimer(HWND window, UINT id, UINT elapse, TIMERPROC procedure) {
    return user::SetTimer(window, id, elapse, procedure);
}
BOOL ReferenceWindowSystem::KillTimer(HWND window, UINT id) {
    return user::KillTimer(window, id);
}
INT16 ReferenceWindowSystem::GetKeyState(INT16 virtualKey) {
    return user::GetKeyState(virtualKey);
}

// Memory, address mapping, temporary file names and string length go to kernel from here on.
// Pointers and sizes are handed over as they are, with no null test on the way.
HGLOBAL ReferenceWindowSystem::GlobalAlloc(UINT flags, DWORD bytes) {
    return kernel::GlobalAlloc(flags, bytes);
}
void* ReferenceWindowSystem::GlobalLock(HGLOBAL block) {
    return kernel::GlobalLock(block);
}
BOOL ReferenceWindowSystem::GlobalUnlock(HGLOBAL block) {
    return kernel::GlobalUnlock(block);
}
HGLOBAL ReferenceWindowSystem::GlobalFree(HGLOBAL block) {
    return kernel::GlobalFree(block);
}

void* ReferenceWindowSystem::MapSL(SEGPTR address, DWORD size) {
    return kernel::MapSL(address, size);
}
LPCSTR ReferenceWindowSystem::MapSLString(SEGPTR address) {
    return kernel::MapSLString(address);
}
SEGPTR ReferenceWindowSystem::MapLS(const void* bytes, DWORD size) {
    return kernel::MapLS(bytes, size);
}
void ReferenceWindowSystem::UnMapLS(SEGPTR address) {
    kernel::UnMapLS(address);
}

INT16 ReferenceWindowSystem::GetTempFileName(BYTE drive, LPCSTR prefix, UINT unique, LPSTR tempFileName) {
    return kernel::GetTempFileName(drive, prefix, unique, tempFileName);
}
INT16 ReferenceWindowSystem::lstrlen(LPCSTR text) {
    return kernel::lstrlen(text);
}

}  // namespace platform
