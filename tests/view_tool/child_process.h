// Programs the viewer's test starts (the X server, xdotool, the viewer):
// each with a deadline, each ended by its own process id.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace view_tool {

struct ChildSetup {
    std::vector<std::string> argv;
    std::vector<std::string> environment;  // NAME=value, added to the test's own
    std::string stdinPath = "/dev/null";
    std::string stdoutPath = "/dev/null";
    std::string stderrPath = "/dev/null";
    int passedFd = -1;  // given to the child as its descriptor 3
};

class ChildProcess {
public:
    // Starts the program; Started() tells whether it could be.
    explicit ChildProcess(const ChildSetup& setup);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    // Kills the program if it still runs, and waits for it.
    ~ChildProcess();

    bool Started() const { return pid_ > 0; }
    void Signal(int signal) const;
    // The exit status (128 + the signal for one that killed it), or none when
    // it still runs after the wait.
    std::optional<int> WaitFor(std::chrono::milliseconds wait);

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

struct CommandResult {
    std::optional<int> status;  // none: it did not end in time (and was killed)
    std::string output;         // its standard output
    std::string errors;         // its standard error
};

// Runs a program to its end, or kills it at the deadline.
CommandResult RunCommand(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                         std::chrono::milliseconds deadline);

// The whole content of a file; empty when there is none.
std::string ReadWhole(const std::string& path);

}  // namespace view_tool
