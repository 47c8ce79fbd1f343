// The reference platform's USER beyond what the control calls: window classes
// and creation, invalidation, focus, and the input that a driver (a test, the
// script runner, an interactive front end) feeds in.
#pragma once

#include <string>

#include "platform/gdi/framebuffer.h"
#include "view/win16.h"

namespace platform::user {

struct WindowClass {
    std::string name;
    WORD style = 0;  // CS_*
    WNDPROC procedure = nullptr;
};

BOOL RegisterClass(const WindowClass&);
// A top-level window (parent 0) gets a framebuffer of its own; a child draws
// into its top-level ancestor's. x and y are relative to the parent's client
// area (screen coordinates for a top-level window). WM_CREATE is sent before
// it returns; a WM_CREATE answer of -1 destroys the window and answers 0.
HWND CreateWindow(const std::string& className, DWORD style, INT16 x, INT16 y, INT16 width, INT16 height,
                  HWND parent);
BOOL DestroyWindow(HWND);  // WM_DESTROY, then the window and its children are gone
BOOL IsWindow(HWND);
BOOL MoveWindow(HWND, INT16 x, INT16 y, INT16 width, INT16 height, BOOL repaint);
DWORD GetWindowStyle(HWND);
HWND GetFocus();
BOOL ScreenToClient(HWND, POINT*);
BOOL ClientToScreen(HWND, POINT*);

// Invalidation: WM_PAINT goes to windows that need painting.
void InvalidateRect(HWND, const RECT* rect, BOOL erase);
void ValidateRect(HWND, const RECT* rect);
bool NeedsPaint(HWND);
void UpdateWindow(HWND);  // sends WM_PAINT now when the window needs painting

// Input state, set by whoever drives input.
void SetKeyState(INT16 virtualKey, bool down);
void SetCursorPos(INT16 screenX, INT16 screenY);
// Delivers a mouse message at a screen point to the window under it: client
// area messages (WM_LBUTTONDOWN, ...) to the window, clicks and drags on a
// scroll bar as WM_VSCROLL / WM_HSCROLL with the usual codes.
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

// Where a window's pixels are: its top-level ancestor's framebuffer, the
// client area's origin in it, and the visible part of the client area (cut
// to every ancestor's client area). framebuffer is null for no window.
struct DrawingTarget {
    gdi::Framebuffer* framebuffer = nullptr;
    POINT clientOrigin{0, 0};
    RECT clip{0, 0, 0, 0};
};
DrawingTarget GetDrawingTarget(HWND);
// The window's outer rectangle in its framebuffer (for screenshots).
DrawingTarget GetWindowTarget(HWND);

// Puts the window system back to its first state: no windows, no timers,
// no keys held, the clock at 0.
void Reset();

}  // namespace platform::user
