/*
 * Keeps each text in a movable global block filed under a number that serves as its handle. Create
 * copies the text in, while Destroy, Deref and Text go through Find, which stops the program on a
 * handle that is not in the table.
 */
#include "platform/host/host_strings.h"

#include <cstdio>
#include <cstring>

#include "platform/kernel/kernel.h"

namespace platform::host {

HostStringTable::~HostStringTable() {
    for (auto& [text, block] : blocks_) kernel::GlobalFree(block);
}

HSZ HostStringTable::Create(LPCSTR text) {
    if (text == nullptr) text = "";
    // The closing zero is counted, so "abc" takes 4 bytes and an empty or null text takes 1.
    DWORD bytes = static_cast<DWORD>(std::strlen(text)) + 1;
    HGLOBAL block = kernel::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    if (block == 0) return 0;
    std::memcpy(kernel::MapSL(kernel::GlobalSegPtr(block), bytes), text, bytes);
    HSZ handle = next_++;
    blocks_.emplace(handle, block);
    return handle;
}

void HostStringTable::Destroy(HSZ text, const char* service) {
    const Blocks::const_iterator found = Find(text, service);
    kernel::GlobalFree(found->second);
    blocks_.erase(found);
}

SEGPTR HostStringTable::Deref(HSZ text, const char* service) const {
    return kernel::GlobalSegPtr(Find(text, service)->second);
}

std::string HostStringTable::Text(HSZ text) const {
    return kernel::MapSLString(Deref(text, "reading a host string"));
}

HostStringTable::Blocks::const_iterator HostStringTable::Find(HSZ text, const char* service) const {
    const Blocks::const_iterator found = blocks_.find(text);
    if (found != blocks_.end()) return found;
    char what[128];
    // Create hands out numbers upwards from 1, so with next_ at 5 a missing 3 was once live, while
    // 7 was never given out.
    if (text != 0 && text < next_)
        std::snprintf(what, sizeof what, "%s: host string %u was destroyed", service, static_cast<unsigned>(text));
    else
        std::snprintf(what, sizeof what, "%s: %u is no host string", service, static_cast<unsigned>(text));
    kernel::ProtectionFault(what);
}

}  // namespace platform::host
