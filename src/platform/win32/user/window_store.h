// The windows the Win32 platform made: each 16-bit handle with its real
// window, its 16-bit procedure, and the scroll bars as the control set them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/common/user/user.h"
#include "platform/win32/native/native.h"

namespace win32::user {

using platform::user::ScrollBarState;

// What the real bar was last handed, so that a call that would change
// nothing costs Windows nothing: Wine draws a bar afresh at every call that
// asks for a redraw, about 9 ms a time.
struct RealBar {
    bool rangeKnown = false;
    INT16 minPos = 0;
    INT16 maxPos = 0;
    bool posKnown = false;  // not after the range changed, which may move it
    INT16 pos = 0;
    bool undrawn = false;  // handed a change without a redraw since it was last drawn
};

struct WindowEntry {
    native::Window real = nullptr;
    WNDPROC procedure = nullptr;
    WORD classStyle = 0;  // CS_*
    // Its class's name as registered, which the real window's keeps, so that
    // telling it costs no call to USER32.
    std::string className;
    // What the caller set, kept apart from what Windows shows: Windows
    // clamps a position to the range, pulls it back when the range shrinks
    // below it and reads a range whose maximum is below its minimum as
    // 0..0, and the caller reads back what it set.
    std::array<ScrollBarState, 2> bars{};
    std::array<RealBar, 2> realBars{};
};

// Handles count up from 0x1000 and are not given out twice until Reset.
// The entry is made before the real window, whose first message binds it.
HWND ReserveWindow(WindowEntry entry);
void BindPending(native::Window real);
void DropPending();
void ForgetWindow(HWND);

WindowEntry* Find(HWND);
native::Window RealOf(HWND);    // null for a handle that names no window
HWND HandleOf(native::Window);  // 0 for a window of none of ours
std::vector<HWND> AllHandles();
void ResetWindowTable();

}  // namespace win32::user
