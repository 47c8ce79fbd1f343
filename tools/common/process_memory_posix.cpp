/*
 * Scans the kernel's status text for the calling process line by line for the peak resident
 * figure, and answers -1 when the text cannot be opened or has no such line.
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/process_memory.h"

namespace common {

long PeakResidentKiB() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) return -1;
    long kib = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) kib = std::strtol(line + 6, nullptr, 10);
    }
    std::fclose(status);
    return kib;
}

}  // namespace common
