/*
 * Passes a stop from the signal handler to the loops through one variable. Nothing resets it, so
 * every later StopIfAsked throws again.
 */
#include "driver/stop_signals.h"

#include <csignal>

#include "driver/stop_signal_record.h"

namespace driver {
namespace {

// This type is one a signal handler may write.
volatile std::sig_atomic_t stopSignal = 0;

}  // namespace

extern "C" void RecordStopSignal(int signal) {
    if (stopSignal == 0) stopSignal = signal;
}

void StopIfAsked() {
    if (const int signal = stopSignal; signal != 0) throw StopRequest(signal);
}

}  // namespace driver
