/*
 * Takes line buffers from a replaceable function, calloc unless another is installed, and gives
 * them back with std::free.
 */
#include "view/line_buffer.h"

#include <cstdlib>

namespace klova {

namespace {

void* ZeroedHeapBytes(std::size_t bytes) {
    return std::calloc(bytes, 1);
}

LineBufferHeap installedHeap = ZeroedHeapBytes;

}  // namespace

LineBufferHeap InstallLineBufferHeap(LineBufferHeap heap) {
    LineBufferHeap previous = installedHeap;
    // Passing nullptr brings the default back; passing the returned heap later undoes an
    // installation.
    installedHeap = heap != nullptr ? heap : ZeroedHeapBytes;
    return previous;
}

char* AllocateLineBuffer(std::size_t bytes) {
    return static_cast<char*>(installedHeap(bytes));
}

void FreeLineBuffer(char* buffer) {
    std::free(buffer);
}

}  // namespace klova
