/*
 * Starts Xvfb, learns its display number through a pipe, and runs commands with that display in
 * their environment. The constructor sets either name_ or failure_, and Started() rests on name_
 * alone.
 */
#include "view_tool/virtual_display.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

namespace view_tool {
namespace {

// Allowed for each byte awaited, not for the whole number.
constexpr int START_WAIT_MS = 10000;

}  // namespace

VirtualDisplay::VirtualDisplay() {
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0) {
        failure_ = "no pipe for the server's display number";
        return;
    }
    // -displayfd: the server picks a free display and writes its number once it accepts clients.
    server_ = std::make_unique<ChildProcess>(
        ChildSetup{{"Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
                   {},
                   "/dev/null",
                   "/dev/null",
                   "/dev/null",
                   ready[1]});
    ::close(ready[1]);
    std::string number;
    pollfd readable{ready[0], POLLIN, 0};
    // The write end is closed on this side, so a server that exits without a word gives end of
    // file instead of a full wait. From "99" and a line feed the name becomes ":99".
    while (server_->Started() && ::poll(&readable, 1, START_WAIT_MS) > 0) {
        char c = 0;
        if (::read(ready[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    ::close(ready[0]);
    // No start, a timeout and an early end of file all arrive here.
    if (number.empty()) {
        failure_ = "Xvfb cannot start here (is the xvfb package installed, and may it run?)";
        server_.reset();
        return;
    }
    name_ = ":" + number;
}

std::vector<std::string> VirtualDisplay::Environment() const {
    return {"DISPLAY=" + name_, "SDL_VIDEODRIVER=x11"};
}

std::string VirtualDisplay::Xdotool(const std::vector<std::string>& arguments) const {
    std::vector<std::string> argv = {"xdotool"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    CommandResult result = RunCommand(argv, Environment(), COMMAND_DEADLINE);
    std::string command;
    for (const std::string& arg : arguments) command += " " + arg;
    // A failed expectation does not stop the function; the output is still returned.
    EXPECT_EQ(result.status, std::optional<int>(0)) << "xdotool" << command;
    return result.output;
}

// Failure is only returned, and the caller decides whether it fails the test.
bool VirtualDisplay::Capture(const std::string& window, const std::string& path) const {
    CommandResult result =
        RunCommand({"import", "-window", window, "-depth", "8", "ppm:" + path}, Environment(), COMMAND_DEADLINE);
    return result.status == std::optional<int>(0);
}

}  // namespace view_tool
