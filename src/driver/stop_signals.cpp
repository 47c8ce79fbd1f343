#include "driver/stop_signals.h"

#include <cerrno>
#include <csignal>
#include <system_error>

namespace driver {
namespace {

constexpr int STOP_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t stopSignal = 0;

// The mask blocks the other stop signals while it runs, so the first one
// that came is the one kept.
extern "C" void RecordStopSignal(int signal) {
    if (stopSignal == 0) stopSignal = signal;
}

}  // namespace

void CatchStopSignals() {
    struct sigaction action = {};
    action.sa_handler = RecordStopSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : STOP_SIGNALS) sigaddset(&action.sa_mask, signal);
    // No SA_RESTART: a wait for input (a script read from a pipe) ends with
    // EINTR, and the reader gets to look at the stop.
    action.sa_flags = 0;
    for (int signal : STOP_SIGNALS)
        if (sigaction(signal, &action, nullptr) != 0)
            throw std::system_error(errno, std::generic_category(), "the stop signals cannot be caught");
}

void StopIfAsked() {
    if (const int signal = stopSignal; signal != 0) throw StopRequest(signal);
}

}  // namespace driver
