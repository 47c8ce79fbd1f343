// The process's open descriptors, as the kernel lists them.
#include <filesystem>
#include <iterator>

#include "platform/common/kernel/kernel.h"

namespace platform::kernel {

std::size_t OpenFileCount() {
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator{}));
}

}  // namespace platform::kernel
