#include "selection/selected_flags.h"

#include <algorithm>

#include "store/line_store.h"

namespace klova {

namespace {

// The block buffer, locked for the length of one operation.
class LockedBlocks {
public:
    explicit LockedBlocks(ControlRecord& record) : record_(record), buffer_(LockBlockBuffer(record.BlockBuffer)) {}
    LockedBlocks(const LockedBlocks&) = delete;
    LockedBlocks& operator=(const LockedBlocks&) = delete;
    ~LockedBlocks() {
        if (buffer_ != nullptr) GlobalUnlock(record_.BlockBuffer);
    }

    // The buffer holding the line's block, marked dirty for the change the
    // caller makes next; nullptr when the store could not page it in.
    BlockRecord* ChangeBlockOf(LONG line) {
        if (buffer_ == nullptr || !PageInBlock(record_, 0, line, buffer_)) return nullptr;
        buffer_->BlockDirty = 1;
        return buffer_;
    }

private:
    ControlRecord& record_;
    BlockRecord* buffer_;
};

LONG SlotOf(LONG line) {
    return line % LINES_PER_BLOCK;
}

}  // namespace

void ClearAllSelected(ControlRecord& record) {
    if (!HasLineStore(record)) return;
    LockedBlocks blocks(record);
    // A block whose stored copy has no flag set is zero already, unless it is in the buffer.
    for (LONG block = 0; block <= record.LastBlock; ++block) {
        if (block != record.CurrentBlock && !StoredBlockHasSelected(record, block)) continue;
        BlockRecord* buffer = blocks.ChangeBlockOf(block * LINES_PER_BLOCK);
        if (buffer == nullptr) return;
        std::ranges::fill(buffer->SelectedFlag, WORD{0});
    }
    blocks.ChangeBlockOf(record.LastBlock * LINES_PER_BLOCK);
}

bool SetRangeSelected(ControlRecord& record, LONG first, LONG last, WORD value) {
    first = std::max(first, LONG{0});
    last = std::min(last, record.ListCount - 1);
    if (first > last || !HasLineStore(record)) return true;
    const WORD flag = value == 1 ? 1 : 0;
    LockedBlocks blocks(record);
    // One page-in per block: the lines of a block cost no transfer.
    for (LONG line = first; line <= last;) {
        const LONG blockEnd = std::min(last, line - SlotOf(line) + LINES_PER_BLOCK - 1);
        BlockRecord* buffer = blocks.ChangeBlockOf(line);
        if (buffer == nullptr) return false;
        std::fill(buffer->SelectedFlag + SlotOf(line), buffer->SelectedFlag + SlotOf(blockEnd) + 1, flag);
        line = blockEnd + 1;
    }
    return true;
}

void ToggleSelected(ControlRecord& record, LONG line) {
    if (line < 0 || line >= record.ListCount || !HasLineStore(record)) return;
    LockedBlocks blocks(record);
    BlockRecord* buffer = blocks.ChangeBlockOf(line);
    if (buffer == nullptr) return;
    WORD& flag = buffer->SelectedFlag[SlotOf(line)];
    flag = flag == 0 ? 1 : 0;
}

}  // namespace klova
