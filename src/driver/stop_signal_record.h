// Where the stop signals' handlers record the signal, on every system.
#pragma once

namespace driver {

// Keeps the first stop signal that came; safe in a signal handler.
extern "C" void RecordStopSignal(int signal);

}  // namespace driver
