/*
 * Recounts a block's flags whenever its copy is written, keeping a count per block and their sum
 * in step.
 */
#include "store/selected_tally.h"

#include <algorithm>

namespace klova {

LONG SelectedIn(const BlockRecord& block, LONG lines) {
    return static_cast<LONG>(
        std::count_if(block.SelectedFlag, block.SelectedFlag + lines, [](WORD flag) { return flag != 0; }));
}

void SelectedTally::Stored(LONG block, const BlockRecord& copy, LONG lines) {
    const auto index = static_cast<std::size_t>(block);
    const LONG selected = SelectedIn(copy, lines);
    // Only the difference is added: a copy going from 5 selected lines to 3 lowers the sum by 2.
    lines_ += selected - linesOf_[index];
    linesOf_[index] = static_cast<WORD>(selected);
    anySet_[index] = selected != 0 || std::any_of(copy.SelectedFlag + lines, copy.SelectedFlag + LINES_PER_BLOCK,
                                                  [](WORD flag) { return flag != 0; });
}

}  // namespace klova
