// SIGINT, SIGTERM and SIGHUP end a program that drives Klova as its own end
// does. The handler only records the signal; the program's long-running loops
// look at it and unwind, so that the form and its controls are destroyed (and
// their list files deleted) before the program exits with 128 + the signal.
#pragma once

namespace driver {

// What a loop throws when a stop signal came. Not a std::exception, so that
// no handler of errors on the way out takes it for one.
class StopRequest {
public:
    explicit StopRequest(int signal) : signal_(signal) {}

    int Signal() const { return signal_; }
    // The process's exit status for it.
    int ExitStatus() const { return 128 + signal_; }

private:
    int signal_;
};

// Installs the handlers for the three signals; called once, early in main.
// Throws std::system_error when one cannot be installed. A signal that comes
// after the first is ignored: the stop under way goes on to its end.
void CatchStopSignals();

// Throws StopRequest when a stop signal came.
void StopIfAsked();

}  // namespace driver
