// The driver's stop signals on Windows: SIGINT (Ctrl+C, Ctrl+Break) and
// SIGTERM, which the C run-time library delivers; Windows has no SIGHUP.
#include "driver/stop_signals.h"

#include <csignal>
#include <system_error>

namespace driver {
namespace {

constexpr int STOP_SIGNALS[] = {SIGINT, SIGTERM};

volatile std::sig_atomic_t stopSignal = 0;

extern "C" void RecordStopSignal(int signal) {
    if (stopSignal == 0) stopSignal = signal;
    // The run-time library puts the default handler back before it calls this one.
    std::signal(signal, RecordStopSignal);
}

}  // namespace

void CatchStopSignals() {
    for (int signal : STOP_SIGNALS)
        if (std::signal(signal, RecordStopSignal) == SIG_ERR)
            throw std::system_error(EINVAL, std::generic_category(), "the stop signals cannot be caught");
}

void StopIfAsked() {
    if (const int signal = stopSignal; signal != 0) throw StopRequest(signal);
}

}  // namespace driver
