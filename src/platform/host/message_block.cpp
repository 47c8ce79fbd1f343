/*
 * Keeps a zeroed movable block listed in the caller's set for as long as the object lives, and
 * resolves its address anew at each Bytes call.
 */
#include "platform/host/message_block.h"

#include <new>

namespace platform::host {

MessageBlock::MessageBlock(std::set<HGLOBAL>& movable, DWORD bytes)
    : movable_(movable), block_(kernel::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes)) {
    if (block_ == 0) throw std::bad_alloc();
    movable_.insert(block_);
}

MessageBlock::~MessageBlock() {
    movable_.erase(block_);
    kernel::GlobalFree(block_);
}

void* MessageBlock::Bytes(DWORD offset, DWORD size) const {
    return kernel::MapSL(kernel::GlobalSegPtr(block_) + offset, size);
}

}  // namespace platform::host
