#include "common/process_memory.h"

#include <sys/resource.h>

namespace common {

long PeakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace common
