// Far addresses resolved to bytes, every resolution checked against its
// segment as the processor's protection would.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/common/kernel/kernel.h"
#include "platform/common/kernel/selectors.h"

namespace platform::kernel {
namespace {

// The faults are kept out of line, so that a resolution that passes its
// checks costs a few instructions and no stack frame.
[[noreturn, gnu::cold, gnu::noinline]] void NoSuchSegment(SEGPTR address, const char* use) {
    char what[96];
    std::snprintf(what, sizeof what, "%s %04X:%04X: no such segment", use, HIWORD(address), LOWORD(address));
    ProtectionFault(what);
}

[[noreturn, gnu::cold, gnu::noinline]] void OutsideSegment(SEGPTR address, DWORD size, const Segment& segment) {
    char what[128];
    std::snprintf(what, sizeof what, "%u bytes at %04X:%04X lie outside the segment of %u bytes", size, HIWORD(address),
                  LOWORD(address), segment.size);
    ProtectionFault(what);
}

[[noreturn, gnu::cold, gnu::noinline]] void UnterminatedText(SEGPTR address, const Segment& segment) {
    char what[128];
    std::snprintf(what, sizeof what, "the text at %04X:%04X has no terminator within its segment of %u bytes",
                  HIWORD(address), LOWORD(address), segment.size);
    ProtectionFault(what);
}

Segment& SegmentOrFault(SEGPTR address, const char* use) {
    Segment* segment = FindSegment(HIWORD(address));
    if (segment == nullptr) NoSuchSegment(address, use);
    return *segment;
}

}  // namespace

void ProtectionFault(const char* what) {
    std::fprintf(stderr, "klova: general protection fault: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

WORD AllocSelector(void* base, DWORD size) {
    return NewSelector(static_cast<BYTE*>(base), size);
}

void FreeSelector(WORD selector) {
    ReleaseSelector(selector);
}

void* MapSL(SEGPTR address, DWORD size) {
    Segment& segment = SegmentOrFault(address, "reading");
    DWORD offset = LOWORD(address);
    if (offset > segment.size || size > segment.size - offset) OutsideSegment(address, size, segment);
    return segment.base + offset;
}

LPCSTR MapSLText(SEGPTR address, DWORD* length) {
    Segment& segment = SegmentOrFault(address, "reading a text at");
    DWORD offset = LOWORD(address);
    const void* end = offset < segment.size ? std::memchr(segment.base + offset, 0, segment.size - offset) : nullptr;
    if (end == nullptr) UnterminatedText(address, segment);
    const BYTE* text = segment.base + offset;
    *length = static_cast<DWORD>(static_cast<const BYTE*>(end) - text);
    return reinterpret_cast<LPCSTR>(text);
}

LPCSTR MapSLString(SEGPTR address) {
    DWORD length;
    return MapSLText(address, &length);
}

SEGPTR MapLS(const void* bytes, DWORD size) {
    if (bytes == nullptr) return 0;
    // The alias is writable as the bytes it names are; constness is the caller's promise.
    WORD selector = NewSelector(static_cast<BYTE*>(const_cast<void*>(bytes)), size);
    return MAKELONG(0, selector);
}

void UnMapLS(SEGPTR address) {
    if (address != 0) ReleaseSelector(HIWORD(address));
}

}  // namespace platform::kernel
