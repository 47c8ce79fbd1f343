// The C library's heap walked block by block: Windows keeps no running count.
#include <malloc.h>

#include "reliability/heap_use.h"

namespace reliability_test {

std::size_t HeapBytesInUse() {
    std::size_t used = 0;
    _HEAPINFO entry{};
    while (_heapwalk(&entry) == _HEAPOK)
        if (entry._useflag == _USEDENTRY) used += entry._size;
    return used;
}

}  // namespace reliability_test
