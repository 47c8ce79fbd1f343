// The stop signals caught on Linux: SIGINT, SIGTERM and SIGHUP.
#include <cerrno>
#include <csignal>
#include <system_error>

#include "driver/stop_signal_record.h"
#include "driver/stop_signals.h"

namespace driver {
namespace {

constexpr int STOP_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};

}  // namespace

void CatchStopSignals() {
    struct sigaction action = {};
    action.sa_handler = RecordStopSignal;
    // The mask blocks the other stop signals while one is recorded, so the
    // first one that came is the one kept.
    sigemptyset(&action.sa_mask);
    for (int signal : STOP_SIGNALS) sigaddset(&action.sa_mask, signal);
    // No SA_RESTART: a wait for input (a script read from a pipe) ends with
    // EINTR, and the reader gets to look at the stop.
    action.sa_flags = 0;
    for (int signal : STOP_SIGNALS)
        if (sigaction(signal, &action, nullptr) != 0)
            throw std::system_error(errno, std::generic_category(), "the stop signals cannot be caught");
}

}  // namespace driver
