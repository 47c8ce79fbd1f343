/*
 * Turns module definitions into loaded libraries, kept in one table keyed by instance handle.
 * Loading copies the data image, fills a code segment that nothing executes, makes a selector over
 * each, patches far addresses into the data and then runs the start-up. A patched code address
 * carries an export's position in its offset, which ResolveCodeAddress turns back into the
 * function to call. Repeated loads under one name only count uses, and the last release drops the
 * entry.
 */
#include "platform/common/loader/loader.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/common/kernel/kernel.h"

namespace platform::loader {
namespace {

// Bytes per export in the code segment: export i starts at offset
// i * ENTRY_BYTES, so an offset between two starts is no export.
constexpr WORD ENTRY_BYTES = 4;
// What the code segment's bytes hold: nothing runs them, a reader sees traps.
constexpr BYTE TRAP_BYTE = 0xCC;
// The exit code that WEP receives when the library is freed.
constexpr INT16 WEP_FREE_DLL = 0;

using ExitProcedure = INT16 (*)(INT16 exitType);

// data and code own the bytes that the two selectors point into, so neither vector may be resized
// once its selector exists.
struct Library {
    ModuleDefinition module;
    std::vector<BYTE> data;
    std::vector<BYTE> code;
    WORD dataSelector = 0;
    WORD codeSelector = 0;
    int uses = 0;
};

// Map nodes stay put when others are added, so a reference to an entry survives a start-up that
// loads further libraries.
std::map<HINSTANCE, Library>& Libraries() {
    static std::map<HINSTANCE, Library> libraries;
    return libraries;
}

Library* Find(HINSTANCE instance) {
    auto found = Libraries().find(instance);
    return found == Libraries().end() ? nullptr : &found->second;
}

// Matches by name alone, case included; 0 can mean none because LoadLibrary never stores an
// instance of 0.
HINSTANCE FindLoaded(const ModuleDefinition& module) {
    for (auto& [instance, library] : Libraries())
        if (std::strcmp(library.module.name, module.name) == 0) return instance;
    return 0;
}

// Position of the export with this ordinal in the export table, or -1.
int ExportIndex(const ModuleDefinition& module, WORD ordinal) {
    for (std::size_t i = 0; i < module.exports.size(); ++i)
        if (module.exports[i].ordinal == ordinal) return static_cast<int>(i);
    return -1;
}

std::string Hex4(DWORD value) {
    char text[8];
    std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(value & 0xFFFF));
    return text;
}

// Writes a far address into the data segment; resolving the cell through the
// data selector bounds-checks the fixup's offset.
void WriteFarAddress(const Library& library, WORD offset, SEGPTR address) {
    auto* cell = static_cast<BYTE*>(kernel::MapSL(MAKELONG(offset, library.dataSelector), sizeof address));
    // Low byte first, offset before selector: 000F:0008 is stored as 08 00 0F 00.
    for (std::size_t i = 0; i < sizeof address; ++i) cell[i] = static_cast<BYTE>(address >> (8 * i));
}

void ApplyFixups(const Library& library) {
    for (const CodeFixup& fixup : library.module.fixups) {
        int index = ExportIndex(library.module, fixup.ordinal);
        if (index < 0) {
            std::string what = "loading " + std::string(library.module.name) + ": a fixup at " + Hex4(fixup.offset) +
                               " names ordinal " + std::to_string(fixup.ordinal) +
                               ", which the library does not export";
            kernel::ProtectionFault(what.c_str());
        }
        // The export at position 2 gets offset 8, whatever its ordinal; ResolveCodeAddress divides
        // by the same ENTRY_BYTES.
        WriteFarAddress(library, fixup.offset, MAKELONG(static_cast<WORD>(index * ENTRY_BYTES), library.codeSelector));
    }
    for (const DataFixup& fixup : library.module.dataFixups)
        WriteFarAddress(library, fixup.offset, MAKELONG(fixup.target, library.dataSelector));
}

// The selectors go first, while the bytes they name still exist; erasing the entry frees those
// bytes. The instance must be loaded, since at() throws otherwise.
void Unload(HINSTANCE instance) {
    Library& library = Libraries().at(instance);
    kernel::FreeSelector(library.codeSelector);
    kernel::FreeSelector(library.dataSelector);
    Libraries().erase(instance);
}

}  // namespace

HINSTANCE LoadLibrary(const ModuleDefinition& module) {
    if (HINSTANCE loaded = FindLoaded(module)) {
        ++Libraries().at(loaded).uses;
        return loaded;
    }
    Library staged;
    staged.module = module;
    staged.data.assign(module.dataSegment.begin(), module.dataSegment.end());
    staged.code.assign(module.exports.size() * ENTRY_BYTES, TRAP_BYTE);
    staged.uses = 1;
    // Selectors are made over the bytes where they live for good: in the table.
    WORD dataSelector = kernel::AllocSelector(staged.data.data(), static_cast<DWORD>(staged.data.size()));
    if (dataSelector == 0) return 0;
    HINSTANCE instance = dataSelector;
    // Moving the vectors hands over their buffers, so the data selector made over staged still
    // points at the right bytes.
    Library& library = Libraries().emplace(instance, std::move(staged)).first->second;
    library.dataSelector = dataSelector;
    library.codeSelector = kernel::AllocSelector(library.code.data(), static_cast<DWORD>(library.code.size()));
    ApplyFixups(library);

    static char emptyCommandLine[] = "";
    // The start-up runs with the entry in the table and the fixups written, so it can already look
    // up its own exports. An answer of 0 unloads without calling WEP.
    if (module.startup != nullptr && module.startup(instance, library.dataSelector, 0, emptyCommandLine) == 0) {
        Unload(instance);
        return 0;
    }
    return instance;
}

void FreeLibrary(HINSTANCE instance) {
    Library* library = Find(instance);
    if (library == nullptr || --library->uses > 0) return;
    // WEP is looked up and called before Unload, because the lookup needs the table entry.
    if (FARPROC exit = GetProcAddress(instance, "WEP")) reinterpret_cast<ExitProcedure>(exit)(WEP_FREE_DLL);
    Unload(instance);
}

// Exports without a name are skipped here and can be reached by ordinal only.
FARPROC GetProcAddress(HINSTANCE instance, LPCSTR name) {
    Library* library = Find(instance);
    if (library == nullptr || name == nullptr) return nullptr;
    for (const ExportEntry& entry : library->module.exports)
        if (entry.name != nullptr && std::strcmp(entry.name, name) == 0) return entry.procedure;
    return nullptr;
}

FARPROC GetProcAddress(HINSTANCE instance, WORD ordinal) {
    Library* library = Find(instance);
    if (library == nullptr) return nullptr;
    int index = ExportIndex(library->module, ordinal);
    return index < 0 ? nullptr : library->module.exports[index].procedure;
}

FARPROC ResolveCodeAddress(SEGPTR address) {
    WORD selector = HIWORD(address);
    WORD offset = LOWORD(address);
    for (auto& [instance, library] : Libraries()) {
        if (library.codeSelector != selector) continue;
        // With three exports, offsets 0, 4 and 8 resolve; 6 falls between starts and 12 lies past
        // the last, so both fault.
        if (offset % ENTRY_BYTES == 0 && offset / ENTRY_BYTES < library.module.exports.size())
            return library.module.exports[offset / ENTRY_BYTES].procedure;
        std::string what =
            "calling " + Hex4(selector) + ":" + Hex4(offset) + ", which is no export of " + library.module.name;
        kernel::ProtectionFault(what.c_str());
    }
    std::string what = "calling " + Hex4(selector) + ":" + Hex4(offset) + ", which is in no loaded library's code";
    kernel::ProtectionFault(what.c_str());
}

std::span<const BYTE> ResourceBytes(HINSTANCE instance, WORD type, WORD id) {
    Library* library = Find(instance);
    if (library == nullptr) return {};
    for (const ResourceEntry& resource : library->module.resources)
        if (resource.type == type && resource.id == id) return resource.bytes;
    return {};
}

// Neither calls WEP nor frees selectors, so it fits only where the kernel's selectors are dropped
// as well.
void Reset() {
    Libraries().clear();
}

}  // namespace platform::loader
