// The real Windows API as the Win32 platform calls it: USER32, GDI32 and
// KERNEL32 behind plain C++ types. Only the files of this folder include
// <windows.h>, whose types and names would clash with the window seam's
// 16-bit ones; the rest of the platform speaks 16-bit and calls these.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace win32::native {

using Window = void*;
using Context = void*;
using Object = void*;

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct Point {
    int x = 0;
    int y = 0;
};

// ---- Windows and their messages ----

// What every window of the platform's classes hears: a message of the real
// window, answered when handled is set, else by DefWindowProc.
using Dispatcher = std::intptr_t (*)(Window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam,
                                     bool& handled);
void SetDispatcher(Dispatcher);

// A class whose windows go to the dispatcher; classStyle takes the CS_* bits.
bool RegisterWindowClass(const std::string& name, unsigned classStyle);
// A visible window: a child above its siblings when parent is given, else a
// top-level window without caption or frame. style takes WS_CHILD, WS_BORDER, WS_VSCROLL and
// WS_HSCROLL, which have the same values in both worlds.
Window CreateWindowOf(const std::string& className, std::uint32_t style, int x, int y, int width, int height,
                      Window parent);
bool DestroyWindow(Window);
bool IsWindow(Window);
Window GetParent(Window);
std::uint32_t GetWindowStyle(Window);

bool GetWindowRect(Window, Rect&);
bool GetClientRect(Window, Rect&);
// flags takes SWP_NOSIZE, SWP_NOMOVE, SWP_NOZORDER and SWP_NOACTIVATE.
bool SetWindowPos(Window, Window insertAfter, int x, int y, int width, int height, unsigned flags);
bool MoveWindow(Window, int x, int y, int width, int height, bool repaint);
bool ScreenToClient(Window, Point&);
bool ClientToScreen(Window, Point&);

Window SetFocus(Window);
Window GetFocus();

void SetScrollRange(Window, int bar, int minPos, int maxPos, bool redraw);
int SetScrollPos(Window, int bar, int pos, bool redraw);
void GetScrollRange(Window, int bar, int& minPos, int& maxPos);
int GetScrollPos(Window, int bar);
void ShowScrollBar(Window, int bar, bool show);

int GetSystemMetrics(int index);
std::uint32_t GetSysColor(int index);

std::intptr_t SendMessage(Window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

bool SetTimer(Window, std::uintptr_t id, unsigned elapse);
bool KillTimer(Window, std::uintptr_t id);

// The key's state word as Windows answers it, and a key held or let go in
// the thread's keyboard state (SetKeyboardState), each press flipping its
// toggle bit as a real press does; every key let go and untoggled.
short GetKeyState(int virtualKey);
void SetKeyDown(int virtualKey, bool down);
void ClearKeys();
void SetCursorPos(int x, int y);
Point GetCursorPos();
// The deepest window of the platform's under a screen point, or null.
Window WindowFromPoint(Point screen);

void InvalidateRect(Window, const Rect* rect, bool erase);
void ValidateRect(Window, const Rect* rect);
bool NeedsPaint(Window);
// WM_PAINT to the window alone, when it needs painting; then everything
// below it, which it has painted over, needs painting, its frames drawn again.
void PaintOverChildren(Window);
// Fills the client rectangle with the window colour at once, over any children.
void EraseToWindowColour(Window, const Rect&);

// ---- Drawing ----

Context GetDC(Window);
int ReleaseDC(Window, Context);
Object SelectObject(Context, Object);
Object GetStockObject(int index);
// The object's kind: 1 font, 2 pen, 3 brush, 0 none of these.
int ObjectKind(Object);
// Whether the object is the context's current one of its kind.
bool IsSelected(Context, Object);

// TEXTMETRIC's fields, in its order.
struct TextMetrics {
    int height, ascent, descent, internalLeading, externalLeading, aveCharWidth, maxCharWidth, weight;
    int italic, underlined, struckOut, firstChar, lastChar, defaultChar, breakChar, pitchAndFamily, charSet;
    int overhang, digitizedAspectX, digitizedAspectY;
};
bool GetTextMetrics(Context, TextMetrics&);
// Width in the low word, height in the high word, as the 16-bit calls answer.
std::uint32_t GetTextExtent(Context, const char* text, int length);
std::uint32_t GetTabbedTextExtent(Context, const char* text, int length, const std::vector<int>& tabs);
std::uint32_t GetTextColor(Context);
std::uint32_t GetBkColor(Context);
std::uint32_t SetTextColor(Context, std::uint32_t);
std::uint32_t SetBkColor(Context, std::uint32_t);
Object CreateSolidBrush(std::uint32_t color);
Object CreatePen(int style, int width, std::uint32_t color);
// A font of a face at a character height in pixels; null when Windows has
// none of that face.
Object CreateFont(const std::string& face, int pixelHeight, bool bold);
bool DeleteObject(Object);
int FillRect(Context, const Rect&, Object brush);
Point MoveTo(Context, int x, int y);
bool LineTo(Context, int x, int y);
void DrawFocusRect(Context, const Rect&);
// The pixel at a point as 0x00BBGGRR, or 0xFFFFFFFF outside what the context
// may draw on; the second through a context of the window's own.
std::uint32_t GetPixel(Context, int x, int y);
std::uint32_t GetWindowPixel(Window, int clientX, int clientY);
bool TextOut(Context, int x, int y, const char* text, int length);
std::int32_t TabbedTextOut(Context, int x, int y, const char* text, int length, const std::vector<int>& tabs,
                           int tabOrigin);

// The window's outer rectangle as it shows on the screen, frame and scroll
// bars drawn afresh: width * height 0x00RRGGBB pixels from the top left.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};
bool CaptureWindow(Window, Picture&);

// ---- Files ----

// GetTempFileName in the folder GetTempPath names; the unique number used,
// or 0 with name empty.
unsigned GetTempFileName(const std::string& prefix, unsigned unique, std::string& name);
// The folder GetTempPath names; empty when it names none.
std::string TempPath();
int StringLength(const char* text);

// The list file through KERNEL32's handles: opened for reading and writing,
// made when missing, shared with no other opener; null on failure.
using File = void*;
File OpenListFile(const std::string& path);
long ReadAt(File, void* bytes, std::size_t count, std::int64_t position);
long WriteAt(File, const void* bytes, std::size_t count, std::int64_t position);
// Makes sure that writes into the range cannot fail for want of space: the
// room allocated ahead where the file system can, the file's size unchanged;
// else (Wine has no such allocation) the file extended with zeros to the
// range's end. False when there is no room.
bool ReserveRoom(File, std::int64_t position, std::int64_t length);
bool CloseFile(File);
bool DeleteFile(const std::string& path);
// The handles the process has open, of every kind.
std::size_t OpenHandleCount();
// errno's value for the last failure of these.
int LastErrorNumber();

}  // namespace win32::native
