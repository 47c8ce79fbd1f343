// The demo's run: fill a control with millions of lines, then do what a user
// and a Basic program would, taking a screenshot and the figures of each step.
#pragma once

#include <optional>
#include <string>

namespace demo {

struct DemoOptions {
    std::string outDirectory = "out";
    long lines = 5000000;
    std::optional<std::string> file;  // lines to load instead of generated ones
};

// Answers the process's exit status. Throws driver::StopRequest, with the
// form gone, when a stop signal came in the fill or before a step.
int RunDemo(const DemoOptions& options);

}  // namespace demo
