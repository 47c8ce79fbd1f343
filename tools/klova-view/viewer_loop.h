// The viewer's event loop: SDL's events become the platform's input, lines
// load in batches between them, and the form's pixels and the list's status
// go to the window.
#pragma once

#include <cstdio>

#include "line_reader.h"
#include "view_options.h"

namespace view {

// Runs the window until Enter, which writes the selected lines to out (0, or 1
// when they cannot be written), or Escape or closing the window (1). Throws
// driver::StopRequest, with the form and window gone, when a stop signal came.
int RunViewer(const ViewOptions& options, LineReader& reader, std::FILE* out);

}  // namespace view
