/*
 * Allocates a zeroed global block for a message and keeps its handle in the host's sorted list
 * until destruction.
 */
#include "platform/common/host/message_block.h"

#include <algorithm>
#include <new>

namespace platform::host {

MessageBlock::MessageBlock(LiveBlocks& movable, DWORD bytes)
    : movable_(movable), block_(kernel::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes)) {
    // Thrown before the insert, so a 0 handle never enters the list.
    if (block_ == 0) throw std::bad_alloc();
    movable_.insert(std::lower_bound(movable_.begin(), movable_.end(), block_), block_);
}

MessageBlock::~MessageBlock() {
    movable_.erase(std::lower_bound(movable_.begin(), movable_.end(), block_));
    kernel::GlobalFree(block_);
}

// Mapped afresh on each access, because the block may have moved since the last one.
void* MessageBlock::Bytes(DWORD offset, DWORD size) const {
    return kernel::MapSL(kernel::GlobalSegPtr(block_) + offset, size);
}

}  // namespace platform::host
