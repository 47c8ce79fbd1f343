/*
 * Keeps each host text in a global block and finds the block through a vector sorted by handle.
 * Create appends under the next number and Destroy erases in place, so the order holds without
 * sorting. Destroy, Deref and Text go through Find, which faults on a handle that is not alive,
 * while IsAlive asks Lookup and only reports.
 */
#include "platform/common/host/host_strings.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/common/kernel/kernel.h"

namespace platform::host {

HostStringTable::~HostStringTable() {
    for (auto& [text, block] : blocks_) kernel::GlobalFree(block);
}

// A null text is stored as an empty one with a live handle. If the block cannot be allocated the
// result is 0, and no handle number is used up.
HSZ HostStringTable::Create(LPCSTR text) {
    if (text == nullptr) text = "";
    DWORD bytes = static_cast<DWORD>(std::strlen(text)) + 1;
    HGLOBAL block = kernel::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    if (block == 0) return 0;
    std::memcpy(kernel::MapSL(kernel::GlobalSegPtr(block), bytes), text, bytes);
    HSZ handle = next_++;
    blocks_.emplace_back(handle, block);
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

bool HostStringTable::IsAlive(HSZ text) const {
    return Lookup(text) != blocks_.end();
}

HostStringTable::Blocks::const_iterator HostStringTable::Lookup(HSZ text) const {
    // The string made last is tried first; other handles take the binary search, which depends on
    // the ascending order.
    if (!blocks_.empty() && blocks_.back().first == text) return blocks_.end() - 1;
    const auto found = std::lower_bound(blocks_.begin(), blocks_.end(), text,
                                        [](const Blocks::value_type& entry, HSZ key) { return entry.first < key; });
    return found != blocks_.end() && found->first == text ? found : blocks_.end();
}

HostStringTable::Blocks::const_iterator HostStringTable::Find(HSZ text, const char* service) const {
    const Blocks::const_iterator found = Lookup(text);
    if (found != blocks_.end()) return found;
    char what[128];
    // Handles are dealt upward from 1: with next_ at 5, a missing 3 must have been destroyed,
    // while 9 was never dealt.
    if (text != 0 && text < next_)
        std::snprintf(what, sizeof what, "%s: host string %u was destroyed", service, static_cast<unsigned>(text));
    else
        std::snprintf(what, sizeof what, "%s: %u is no host string", service, static_cast<unsigned>(text));
    kernel::ProtectionFault(what);
}

}  // namespace platform::host
