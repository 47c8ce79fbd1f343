// A platform's USER beyond what the control calls: window classes and
// creation, invalidation, focus, and the input that a driver (a test, the
// script runner, an interactive front end) feeds in. The reference platform
// keeps its own windows, the Win32 platform asks USER32; both answer as
// settled here.
#pragma once

#include <string>

#include "view/win16.h"

namespace platform::user {

// System metrics and colours the seam does not name, with their Windows values.
constexpr INT16 SM_CXBORDER = 5;
constexpr INT16 SM_CYBORDER = 6;
constexpr INT16 SM_CYVTHUMB = 9;
constexpr INT16 SM_CXHTHUMB = 10;
constexpr INT16 SM_CYVSCROLL = 20;
constexpr INT16 SM_CXHSCROLL = 21;
constexpr INT16 SM_CXDOUBLECLK = 36;
constexpr INT16 SM_CYDOUBLECLK = 37;
constexpr INT16 COLOR_SCROLLBAR = 0;
constexpr INT16 COLOR_BACKGROUND = 1;
constexpr INT16 COLOR_ACTIVECAPTION = 2;
constexpr INT16 COLOR_INACTIVECAPTION = 3;
constexpr INT16 COLOR_MENU = 4;
constexpr INT16 COLOR_WINDOW = 5;
constexpr INT16 COLOR_WINDOWFRAME = 6;
constexpr INT16 COLOR_MENUTEXT = 7;
constexpr INT16 COLOR_WINDOWTEXT = 8;
constexpr INT16 COLOR_CAPTIONTEXT = 9;
constexpr INT16 COLOR_ACTIVEBORDER = 10;
constexpr INT16 COLOR_INACTIVEBORDER = 11;
constexpr INT16 COLOR_APPWORKSPACE = 12;
constexpr INT16 COLOR_BTNFACE = 15;
constexpr INT16 COLOR_BTNSHADOW = 16;
constexpr INT16 COLOR_GRAYTEXT = 17;
constexpr INT16 COLOR_BTNTEXT = 18;
constexpr INT16 COLOR_INACTIVECAPTIONTEXT = 19;
constexpr INT16 COLOR_BTNHIGHLIGHT = 20;

// The window services of the seam. A handle that names no window is answered
// with 0 (and zeroed rectangles), never followed. Call them qualified
// (user::GetClientRect): for RECT and POINT arguments the seam's global
// functions of the same names are found too. Beyond what Windows documents:
// - Windows keep the order they were created in, later ones on top:
//   SetWindowPos's insertAfter and SWP_NOZORDER change nothing, and there is
//   no activation.
// - GetClassName copies the class name cut to maxCount - 1 bytes and
//   terminated, and answers its length, 0 for no window.
// - Scroll ranges and positions are kept as given: no clamping of the position
//   to the range, and a bar is shown or hidden only by ShowScrollBar. Values
//   set again unchanged change and draw nothing, unless values set before
//   without redraw are still to be drawn.
// - SetTimer: elapse 0 counts as 1 ms; with a callback the callback is called
//   instead of sending WM_TIMER; id 0 is refused.
KLOVA_WINDOW_SERVICES(KLOVA_FREE_SERVICE)

struct WindowClass {
    std::string name;
    WORD style = 0;  // CS_*
    WNDPROC procedure = nullptr;
};

// Fails for a class name (compared without case) already registered or a
// class without a procedure.
BOOL RegisterClass(const WindowClass&);
// A top-level window (parent 0) gets a framebuffer of its own; a child draws
// into its top-level ancestor's. x and y are relative to the parent's client
// area (screen coordinates for a top-level window). WM_CREATE is sent before
// it returns, then WM_SIZE; a WM_CREATE answer of -1 destroys the window and
// answers 0. Window handles are not given out twice until Reset.
HWND CreateWindow(const std::string& className, DWORD style, INT16 x, INT16 y, INT16 width, INT16 height, HWND parent);
BOOL DestroyWindow(HWND);  // WM_DESTROY, then the window and its children are gone
BOOL IsWindow(HWND);
// What the move exposes is invalidated whatever repaint says.
BOOL MoveWindow(HWND, INT16 x, INT16 y, INT16 width, INT16 height, BOOL repaint);
DWORD GetWindowStyle(HWND);
HWND GetFocus();
BOOL ScreenToClient(HWND, POINT*);
BOOL ClientToScreen(HWND, POINT*);

// Invalidation: WM_PAINT goes to windows that need painting. The update area
// is the bounding rectangle of what was invalidated; ValidateRect clears it
// when its rectangle (null: the whole client area) covers it. A window's
// procedure validates when it paints; one that does not stays invalid.
void InvalidateRect(HWND, const RECT* rect, BOOL erase);
void ValidateRect(HWND, const RECT* rect);
bool NeedsPaint(HWND);
// Sends WM_PAINT now when the window needs painting. Since a parent paints over
// its children, they need painting afterwards (their frames are redrawn).
void UpdateWindow(HWND);
// One pass over every window, parents before children, sending WM_PAINT to
// each that needs painting (for an interactive front end).
void DispatchPaints();

// Input state, set by whoever drives input.
void SetKeyState(INT16 virtualKey, bool down);
void SetCursorPos(INT16 screenX, INT16 screenY);
// Delivers a mouse message at a screen point to the deepest window under it:
// client area messages (WM_LBUTTONDOWN, ...) in client coordinates, and only
// while the pointer is over the client area (there is no capture). A second
// press within 500 ms of clock time, at most 2 pixels away, on a window whose
// class has CS_DBLCLKS arrives as WM_LBUTTONDBLCLK. Clicks and drags on a
// scroll bar arrive as WM_VSCROLL / WM_HSCROLL with the usual codes; the bar
// follows the pointer wherever it goes until the release, and a held arrow or
// track repeats from the clock (after 200 ms, then every 50 ms).
void MouseButtonDown(INT16 screenX, INT16 screenY);
void MouseMove(INT16 screenX, INT16 screenY);
void MouseButtonUp(INT16 screenX, INT16 screenY);

// The clock behind SetTimer. Tests advance a virtual clock; an interactive
// front end advances it from real time. Due WM_TIMER messages are sent
// synchronously, in order of their due time.
void AdvanceClock(DWORD milliseconds);
DWORD CurrentTime();

// Scroll bar state as the window holds it (for tests and tools).
struct ScrollBarState {
    INT16 minPos = 0;
    INT16 maxPos = 0;
    INT16 pos = 0;
    bool shown = false;
};
ScrollBarState GetScrollBarState(HWND, INT16 bar);

// The windows alive now (for leak checks).
std::size_t WindowCount();

// Puts the window system back to its first state: no windows, no timers,
// no window classes, no keys held, the cursor at (0, 0), the clock at 0.
void Reset();

}  // namespace platform::user
