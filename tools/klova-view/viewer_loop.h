// The viewer's event loop, the same on every system: the window's input
// becomes the platform's input and the viewer's own keys, lines load in
// batches between them, and the painted form and the list's status go to
// the window.
#pragma once

#include <cstdio>

#include "common/input_lines.h"
#include "view_options.h"

namespace view {

// Runs the window until Enter or a double click on a line, which writes the
// selected lines to out (0; 4 when lines of the input were not loaded; 1 when
// they cannot be written), or Escape or closing the window (1). Throws
// driver::StopRequest, with the form and window gone, when a stop signal came.
int RunViewer(const ViewOptions& options, common::InputLines& input, std::FILE* out);

}  // namespace view
