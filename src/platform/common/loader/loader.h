// The reference platform's loader: turns a library's ModuleDefinition into a
// loaded library with an instance handle, a writable data segment and a code
// segment whose offsets stand for the library's exports.
#pragma once

#include <span>

#include "host/module.h"
#include "view/win16.h"

namespace platform::loader {

// The instance handle is the library's data segment selector, as on Windows.
// Loads the library, or finds it loaded (one data segment for every user of
// it, as on Windows; the usage count goes up). A first load copies the data
// segment image, writes the far code address of each fixup's export into the
// copy, and the far address of each data fixup's target in this segment, and
// calls the start-up with (instance, data selector, 0, ""). Answers
// 0 when the start-up answers 0; nothing of the library is kept then.
HINSTANCE LoadLibrary(const ModuleDefinition& module);
// Drops one use; the last calls the library's WEP export, when it has one,
// and unloads it. An instance that is not loaded is ignored.
void FreeLibrary(HINSTANCE instance);

// The export with this name or ordinal; nullptr for none.
FARPROC GetProcAddress(HINSTANCE instance, LPCSTR name);
FARPROC GetProcAddress(HINSTANCE instance, WORD ordinal);

// The function a far code address stands for. An address that is no export
// of a loaded library stops the program with a protection fault.
FARPROC ResolveCodeAddress(SEGPTR address);

// The bytes of one of the library's resources; empty for none.
std::span<const BYTE> ResourceBytes(HINSTANCE instance, WORD type, WORD id);

// Forgets every library, as after a kernel reset (whose selectors are gone).
void Reset();

}  // namespace platform::loader
