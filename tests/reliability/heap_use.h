// The bytes the program's heap holds for it now, as its C library counts them.
#pragma once

#include <cstddef>

namespace reliability_test {

std::size_t HeapBytesInUse();

}  // namespace reliability_test
