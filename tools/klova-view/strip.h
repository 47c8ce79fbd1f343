// The rows at the foot of the viewer's form, drawn with the platform's own
// drawing calls so that they are in the form's pixels: the status row, and
// below it a notice of lines not loaded, or the find and go-to fields with
// what came of them.
#pragma once

#include <string>

#include "view/win16.h"

namespace view {

struct Strip {
    enum class Kind { Notice, Field, Status };
    Kind kind = Kind::Notice;
    std::string text;     // a field's prompt and what was typed into it
    std::string message;  // after a field's caret: what came of it ("no line contains it")
    std::string progress;  // in its place while a find runs: how far it got
};

// The strip's height in pixels, for the system font.
INT16 StripHeight(HWND form);
// Draws the strip across the form's client area, its bottom that many
// pixels above the form's.
void DrawStrip(HWND form, const Strip& strip, INT16 above);
// Fills the form's lowest pixel rows, where the progress bar goes, with the field's white.
void ClearFoot(HWND form, INT16 height);

}  // namespace view
