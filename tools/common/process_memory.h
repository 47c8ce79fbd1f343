// The process's own peak resident memory, for the figures the programs print.
#pragma once

namespace common {

// In KiB: the kernel's VmHWM on Linux (getrusage's ru_maxrss would also count
// the pages of the process that started this one, which Linux carries across
// exec), the peak working set on Windows (which Wine fills from VmHWM, Wine's
// own libraries included); -1 when it cannot be read.
long PeakResidentKiB();

}  // namespace common
