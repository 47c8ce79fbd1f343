/*
 * Takes the count from AddressSanitizer's allocator in a sanitized build, where that allocator
 * replaces the one mallinfo2 reports on.
 */
#include <malloc.h>

#include "reliability/heap_use.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace reliability_test {

std::size_t HeapBytesInUse() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

}  // namespace reliability_test
