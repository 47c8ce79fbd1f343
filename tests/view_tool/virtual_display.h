// An X server of its own for the viewer's test (Xvfb, on a display number
// it picks itself), and the xdotool and import commands run against it.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "view_tool/child_process.h"

namespace view_tool {

constexpr std::chrono::milliseconds COMMAND_DEADLINE{10000};

class VirtualDisplay {
public:
    // Starts the server; Started() is false, and Failure() says why, when it
    // cannot start.
    VirtualDisplay();

    bool Started() const { return !name_.empty(); }
    const std::string& Failure() const { return failure_; }
    // DISPLAY=:n, and the X11 video driver for SDL.
    std::vector<std::string> Environment() const;

    // xdotool with these arguments, its output; a failure or a timeout is a
    // test failure.
    std::string Xdotool(const std::vector<std::string>& arguments) const;
    // The window's pixels as a PPM file at path.
    bool Capture(const std::string& window, const std::string& path) const;

private:
    std::unique_ptr<ChildProcess> server_;
    std::string name_;
    std::string failure_;
};

}  // namespace view_tool
