// The text buffer that a run-mode paint reads its lines into, and the List
// property's read its line: taken from the heap at the start and freed at the
// end, sized by FetchBufferBytes. The buffer is zeroed so that a row whose
// read fails draws nothing rather than stale heap bytes.
#pragma once

#include <cstddef>

namespace klova {

// Where line buffers come from; what it gives is released with std::free.
// A test installs one that fails to show what a paint or a read does without memory.
using LineBufferHeap = void* (*)(std::size_t bytes);
LineBufferHeap InstallLineBufferHeap(LineBufferHeap heap);

// nullptr when the heap has no room.
char* AllocateLineBuffer(std::size_t bytes);
void FreeLineBuffer(char* buffer);

}  // namespace klova
