// What a person does to the viewer's window, as each system's window tells
// it: the one form in which the viewer's shared part takes its input. Plain
// types only, so that a file that speaks to the system's own API can make it.
#pragma once

#include <cstdint>
#include <string>

namespace view {

struct ViewerInput {
    enum class Kind {
        Other,      // asks nothing of the viewer (a window shown, a button other than the left)
        Close,      // the window is to close
        KeyDown,    // key held or pressed, with the modifiers held
        KeyUp,      // a key let go, with the modifiers still held
        Text,       // text typed
        Press,      // the left button, at x, y of the window's client area
        Move,       // the pointer, at x, y
        Release,    // the left button, at x, y
        Wheel,      // steps of the mouse wheel, towards the user positive
        Resize,     // the client area is now x wide and y high
        FocusLost,  // key releases elsewhere are not seen
    };
    Kind kind = Kind::Other;
    std::uint32_t time = 0;  // milliseconds on the window's clock
    int key = 0;             // a virtual-key code (key_codes.h); 0 for a key the viewer has no use for
    bool shift = false;      // held with a key or a press
    bool ctrl = false;
    std::string text = {};
    int x = 0;
    int y = 0;
    int clicks = 1;  // presses in a row at about one place, this one counted
    int steps = 0;
};

}  // namespace view
