// The windows that exist, by handle, and what each one holds.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/common/user/user.h"
#include "platform/reference/gdi/framebuffer.h"

namespace platform::user {

struct Window {
    HWND handle = 0;
    HWND parent = 0;
    DWORD style = 0;
    std::string className;
    WORD classStyle = 0;
    WNDPROC procedure = nullptr;
    // The outer rectangle: x and y in the parent's client coordinates (screen
    // coordinates for a top-level window).
    INT16 x = 0;
    INT16 y = 0;
    INT16 width = 0;
    INT16 height = 0;
    ScrollBarState bars[2];  // by SB_HORZ, SB_VERT
    // By bar: its pixels show its range and position as they stand, so that
    // setting them again to the same values needs no drawing.
    bool barDrawn[2] = {false, false};
    bool needsPaint = false;
    RECT updateRect{0, 0, 0, 0};  // client coordinates, meaningful while needsPaint
    bool destroying = false;
    std::unique_ptr<gdi::Framebuffer> framebuffer;  // top-level windows only
};

// Window handles start well above the small numbers that stand for "some
// handle" in callers' mistakes, and only ever count up, so a stale handle
// never names a newer window.
constexpr DWORD FIRST_WINDOW_HANDLE = 0x1000;
constexpr DWORD LAST_WINDOW_HANDLE = 0xFFFF;

// The windows by handle less FIRST_WINDOW_HANDLE, read in place by
// LookUpWindow: every service the control calls starts by finding its
// window. An entry for every handle needs no bounds test beyond the first
// handle, and the pages of handles not yet given out are never touched, so
// they cost no memory.
extern std::array<Window*, LAST_WINDOW_HANDLE + 1 - FIRST_WINDOW_HANDLE> windowByHandle;

inline Window* LookUpWindow(HWND handle) {
    return handle >= FIRST_WINDOW_HANDLE ? windowByHandle[handle - FIRST_WINDOW_HANDLE] : nullptr;
}
// Gives the window a handle never given before in this Reset and keeps it;
// null when the handles have run out.
Window* AddWindow(Window);
void RemoveWindow(HWND);

// In creation order, which is also the stacking order, bottom first. Parent 0
// gives the top-level windows.
std::vector<HWND> ChildWindows(HWND parent);
// The root and its descendants, each parent before its children.
std::vector<HWND> WindowTree(HWND root);
// Every window, each parent before its children.
std::vector<HWND> AllWindows();

void ResetWindowStore();

}  // namespace platform::user
