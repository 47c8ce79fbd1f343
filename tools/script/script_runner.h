// Runs a script: one command per line against a fresh reference platform,
// answers to out, and at the first script error "error: line N: WHAT" to err.
#pragma once

#include <istream>
#include <ostream>

#include "script/session.h"

namespace script {

struct RunOptions {
    bool strict = true;  // memory really moves (the platform's strict mode)
    RunLimits limits;
};

// The exit status: 0 at the end of the script, 1 after a script error.
// Throws driver::StopRequest, with the session and its controls gone, when a
// stop signal came (between commands, or in a long one: fill, load, tick).
int RunScript(std::istream& in, std::ostream& out, std::ostream& err, const RunOptions& options);

}  // namespace script
