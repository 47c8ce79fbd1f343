// What a loader needs of a library: its start-up, its export table, and the
// image of its data segment with the far code addresses to fix up in it.
#pragma once

#include <span>

#include "view/win16.h"

struct ExportEntry {
    WORD ordinal;
    const char* name;
    FARPROC procedure;
};

// A far code address to write into the data segment at load time: the
// address of the export with this ordinal, at this offset.
struct CodeFixup {
    WORD offset;
    WORD ordinal;
};

// A far data address to write into the data segment at load time: the
// address of this library's data segment at target, at this offset.
struct DataFixup {
    WORD offset;
    WORD target;
};

// A resource of the library, as a resource compiler would have bound it.
constexpr WORD RT_BITMAP = 2;
struct ResourceEntry {
    WORD type;
    WORD id;
    std::span<const BYTE> bytes;
};

// The library's start-up: instance handle, data segment selector, heap size,
// command line. Answers 1 for success.
using LibraryStartup = INT16 (*)(HINSTANCE instance, WORD dataSegment, WORD heapSize, LPSTR commandLine);

struct ModuleDefinition {
    const char* name;
    LibraryStartup startup;
    std::span<const ExportEntry> exports;
    std::span<const BYTE> dataSegment;
    std::span<const CodeFixup> fixups;
    std::span<const DataFixup> dataFixups = {};
    std::span<const ResourceEntry> resources = {};
};
