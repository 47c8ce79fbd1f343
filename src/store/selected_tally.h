// What the stored copies of a list's blocks hold of the selected flags, noted
// as each copy is written, so that the selected lines can be counted, and
// blocks without a flag passed over, with no block read.
#pragma once

#include <array>

#include "store/block_record.h"

namespace klova {

class SelectedTally {
public:
    // Notes what the stored copy of a block now holds: its flags, of which
    // the first `lines` slots are the block's lines.
    void Stored(LONG block, const BlockRecord& copy, LONG lines);
    // Any flag of the stored copy set, in a slot beyond the lines too.
    bool AnySet(LONG block) const { return anySet_[static_cast<std::size_t>(block)]; }
    // The selected lines of every stored copy, and of one.
    LONG Lines() const { return lines_; }
    LONG LinesOf(LONG block) const { return linesOf_[static_cast<std::size_t>(block)]; }

private:
    std::array<WORD, MAX_BLOCKS> linesOf_{};
    std::array<bool, MAX_BLOCKS> anySet_{};
    LONG lines_ = 0;
};

// The selected flags among the first `lines` slots of a block.
LONG SelectedIn(const BlockRecord& block, LONG lines);

}  // namespace klova
