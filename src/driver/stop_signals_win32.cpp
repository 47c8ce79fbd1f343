// The driver's stop signals on Windows: SIGINT (Ctrl+C, Ctrl+Break) and
// SIGTERM, which the C run-time library delivers; Windows has no SIGHUP.
#include <csignal>
#include <system_error>

#include "driver/stop_signal_record.h"
#include "driver/stop_signals.h"

namespace driver {
namespace {

constexpr int STOP_SIGNALS[] = {SIGINT, SIGTERM};

extern "C" void RecordAndCatchAgain(int signal) {
    RecordStopSignal(signal);
    // The run-time library puts the default handler back before it calls this one.
    std::signal(signal, RecordAndCatchAgain);
}

}  // namespace

void CatchStopSignals() {
    for (int signal : STOP_SIGNALS)
        if (std::signal(signal, RecordAndCatchAgain) == SIG_ERR)
            throw std::system_error(EINVAL, std::generic_category(), "the stop signals cannot be caught");
}

}  // namespace driver
