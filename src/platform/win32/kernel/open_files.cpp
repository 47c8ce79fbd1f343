// The process's open handles, as KERNEL32 counts them.
#include "platform/common/kernel/kernel.h"
#include "platform/win32/native/native.h"

namespace platform::kernel {

std::size_t OpenFileCount() {
    return win32::native::OpenHandleCount();
}

}  // namespace platform::kernel
