// Standard input, output and error made ready for the viewer's lines.
#pragma once

namespace view {

// Called once, before any line is read or written.
void PrepareStandardStreams();

}  // namespace view
