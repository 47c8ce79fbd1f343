// The texts that the host owns and hands out as HSZ handles. Each lives in a
// global block of its own, so the far address of its text stays valid while
// it lives and faults once it is destroyed. Handles are never reused, so a
// destroyed handle is told apart from a live one for good.
#pragma once

#include <map>
#include <string>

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
    bool IsAlive(HSZ text) const { return blocks_.contains(text); }
    std::size_t LiveCount() const { return blocks_.size(); }

private:
    using Blocks = std::map<HSZ, HGLOBAL>;
    Blocks::const_iterator Find(HSZ text, const char* service) const;

    Blocks blocks_;
    HSZ next_ = 1;
};

}  // namespace platform::host
