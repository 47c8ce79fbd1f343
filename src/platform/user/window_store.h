// The windows that exist, by handle, and what each one holds.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/framebuffer.h"
#include "platform/user/user.h"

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

Window* LookUpWindow(HWND);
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
