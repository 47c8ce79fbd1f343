// The reference platform's KERNEL: selectors and far addresses, movable
// global memory with lock counts, the strict mode that makes memory really
// move, temporary file names and strings.
#pragma once

#include "view/win16.h"

namespace platform::kernel {

// Strict mode: an unlocked movable block moves to new bytes whenever its lock
// count drops to 0 (the old bytes poisoned and freed), so code that keeps an
// address across an unlock fails under the address sanitizer.
void SetStrictMode(bool on);
bool StrictMode();

// Global memory. Handles are 16-bit; a stale or foreign handle is detected.
HGLOBAL GlobalAlloc(UINT flags, DWORD bytes);
void* GlobalLock(HGLOBAL);
BOOL GlobalUnlock(HGLOBAL);
HGLOBAL GlobalFree(HGLOBAL);
WORD GlobalLockCount(HGLOBAL);
DWORD GlobalSize(HGLOBAL);
bool IsGlobalHandle(HGLOBAL);
// The far address of the block's first byte: stays valid wherever it moves.
SEGPTR GlobalSegPtr(HGLOBAL);
// Moves an unlocked block to new bytes, as the system may at any moment.
void GlobalMove(HGLOBAL);
// Blocks alive now (for leak checks in tests).
DWORD GlobalBlockCount();

// Selectors over bytes the caller owns (a library's data segment, say).
WORD AllocSelector(void* base, DWORD size);
void FreeSelector(WORD selector);

// Far addresses. Every resolution is bounds-checked; an address outside its
// segment stops the program with a message, as a protection fault would.
void* MapSL(SEGPTR address, DWORD size);
LPCSTR MapSLString(SEGPTR address);
SEGPTR MapLS(const void* bytes, DWORD size);
void UnMapLS(SEGPTR address);

[[noreturn]] void ProtectionFault(const char* what);

INT16 GetTempFileName(BYTE drive, LPCSTR prefix, UINT unique, LPSTR tempFileName);
INT16 lstrlen(LPCSTR text);

// Puts the kernel back to its first state: no blocks and no selectors (loaded
// libraries must be loaded again), strict mode as given.
void Reset(bool strict);

}  // namespace platform::kernel
