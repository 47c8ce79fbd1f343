// The texts that the host owns and hands out as HSZ handles. Each lives in a
// global block of its own, so the far address of its text stays valid while
// it lives and faults once it is destroyed. Handles are never reused, so a
// destroyed handle is told apart from a live one for good.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/vbapi.h"

namespace platform::host {

class HostStringTable {
public:
    HostStringTable() = default;
    HostStringTable(const HostStringTable&) = delete;
    HostStringTable& operator=(const HostStringTable&) = delete;
    ~HostStringTable();

    HSZ Create(LPCSTR text);
    // Destroy, Deref and Text stop the program with a protection fault for a
    // destroyed or unknown handle; service names the caller in the message.
    void Destroy(HSZ text, const char* service);
    SEGPTR Deref(HSZ text, const char* service) const;
    std::string Text(HSZ text) const;
    bool IsAlive(HSZ text) const;
    std::size_t LiveCount() const { return blocks_.size(); }

private:
    // In the order of their handles, which only grow: a new string goes at
    // the end, and the one made last, the one most often destroyed, is found
    // there; no node is made or freed per string.
    using Blocks = std::vector<std::pair<HSZ, HGLOBAL>>;
    Blocks::const_iterator Lookup(HSZ text) const;
    Blocks::const_iterator Find(HSZ text, const char* service) const;

    Blocks blocks_;
    HSZ next_ = 1;
};

}  // namespace platform::host
