#pragma once

namespace common {

// The process's peak resident memory so far, in KiB.
long PeakResidentKiB();

}  // namespace common
