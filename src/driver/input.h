// What a user does to a control: keys and mouse buttons with Shift, Ctrl and
// the left button held as asked, either sent straight to the control's
// window or delivered by the platform's mouse at a point of the screen.
#pragma once

#include "store/control_record.h"
#include "view/win16.h"

namespace driver {

// The keys held down for one action besides the one it presses.
struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool button = false;
};

// Holds the modifiers down while it lives; then Shift and Ctrl are let go,
// and the left button is as it was before.
class HeldKeys {
public:
    explicit HeldKeys(const Modifiers& held);
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;
    ~HeldKeys();

private:
    bool buttonWasHeld_;
};

// WM_KEYDOWN with a repeat count of 1, with the keys held now.
void SendKeyDown(HWND window, WPARAM key);
// The same with the modifiers held for it.
void PressKey(HWND window, WPARAM key, const Modifiers& held = {});

// A mouse message sent straight to the window, so that a press is never made
// a double click and a drag reaches the window wherever the cursor goes. The
// left button goes down before a press (WM_LBUTTONDOWN, WM_LBUTTONDBLCLK) and
// up before WM_LBUTTONUP, the modifiers are held, the cursor moves to the
// client point and the message carries it and the key state.
void SendMouse(HWND window, UINT message, POINT client, const Modifiers& held = {});

// A click by the platform's mouse, which delivers it to the window under the
// pointer: pressed and released at the window's client point.
void ClickAt(HWND window, POINT client, const Modifiers& held = {});

// The middle of a visible row, 8 pixels in from the left, below the Three D
// style's top line; rows as the last paint laid them out, or of the system
// font before any paint.
POINT RowMiddle(const ControlRecord& record, int row);

}  // namespace driver
