// A platform's KERNEL: selectors and far addresses, movable global memory
// with lock counts, the strict mode that makes memory really move (all of
// which both platforms share: a 64-bit program has no 16-bit memory of its
// own), and temporary file names, strings and the list file's calls, which
// each platform makes on its own system.
#pragma once

#include "store/list_file_system.h"
#include "view/win16.h"

namespace platform::kernel {

// Strict mode: an unlocked movable block moves to new bytes whenever its lock
// count drops to 0 (the old bytes poisoned and freed), so code that keeps an
// address across an unlock fails under the address sanitizer.
void SetStrictMode(bool on);
bool StrictMode();

// The memory and file services of the window seam. Global memory handles are
// 16-bit; a stale or foreign handle is detected. Every far address resolution
// is bounds-checked; an address outside its segment stops the program with a
// message, as a protection fault would. GetTempFileName with unique 0 makes
// the name and creates the file, empty and owner-only, in one exclusive step,
// locked until its last handle closes (list_file_system.h); the first name that a
// process asks for first removes the stale list files of the folder
// (stale_list_files.h).
KLOVA_MEMORY_SERVICES(KLOVA_FREE_SERVICE)

// The list file's calls, which the platform installs behind the file seam.
ListFileSystem& ListFileCalls();

// Global memory beyond the seam.
WORD GlobalLockCount(HGLOBAL);
DWORD GlobalSize(HGLOBAL);
bool IsGlobalHandle(HGLOBAL);
// The far address of the block's first byte: stays valid wherever it moves.
SEGPTR GlobalSegPtr(HGLOBAL);
// Moves an unlocked block to new bytes, as the system may at any moment.
void GlobalMove(HGLOBAL);
// Blocks alive now (for leak checks in tests).
DWORD GlobalBlockCount();

// The files the process has open now, whoever opened them: its descriptors,
// or its handles on Windows (for leak checks).
std::size_t OpenFileCount();

// Selectors over bytes the caller owns (a library's data segment, say).
WORD AllocSelector(void* base, DWORD size);
void FreeSelector(WORD selector);

[[noreturn]] void ProtectionFault(const char* what);

// Puts the kernel back to its first state: no blocks and no selectors (loaded
// libraries must be loaded again), strict mode as given.
void Reset(bool strict);

}  // namespace platform::kernel
