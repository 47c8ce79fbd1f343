// A block of the host's own memory that a message's lParam points to: a
// PropertyRequest, the cell for an answer, a method's arguments. It is
// movable and registered with the host while it lives, so that in strict mode
// it moves with the rest of host memory whenever a string is made, as a
// control must expect.
#pragma once

#include <cstring>
#include <vector>

#include "platform/common/kernel/kernel.h"
#include "view/win16.h"

namespace platform::host {

class MessageBlock {
public:
    // The blocks that live, in the order of their handles: a few at a time, one
    // for most property accesses, so a vector costs less than a tree.
    using LiveBlocks = std::vector<HGLOBAL>;

    MessageBlock(LiveBlocks& movable, DWORD bytes);
    MessageBlock(const MessageBlock&) = delete;
    MessageBlock& operator=(const MessageBlock&) = delete;
    ~MessageBlock();

    LPARAM lParam() const { return static_cast<LPARAM>(kernel::GlobalSegPtr(block_)); }

    template <typename T>
    void Write(DWORD offset, const T& value) {
        std::memcpy(Bytes(offset, sizeof(T)), &value, sizeof(T));
    }
    template <typename T>
    T Read(DWORD offset) const {
        T value;
        std::memcpy(&value, Bytes(offset, sizeof(T)), sizeof(T));
        return value;
    }

private:
    void* Bytes(DWORD offset, DWORD size) const;

    LiveBlocks& movable_;
    HGLOBAL block_;
};

}  // namespace platform::host
