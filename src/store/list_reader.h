// Reads a run-mode control's list without changing anything: no paging and no
// write-back. The block in the buffer is read as it is, every other block
// from its stored copy, the texts from the list file; all through the
// store's list file, whose buffered bytes are written out first.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/block_record.h"
#include "store/control_record.h"

namespace klova {

class ListFile;

class ListReader {
public:
    // Consecutive texts are read with one read of about this many bytes at most.
    static constexpr std::int64_t TEXT_SPAN_BYTES = 4 << 20;

    // A record without a store reads as a list without lines.
    explicit ListReader(const ControlRecord& record);
    ListReader(const ListReader&) = delete;
    ListReader& operator=(const ListReader&) = delete;

    bool HasStore() const { return listFile_ != nullptr; }
    LONG LineCount() const { return HasStore() ? record_.ListCount : 0; }
    LONG LastBlock() const { return record_.LastBlock; }

    // Whether a block may have a selected line: the buffer's block always, a
    // stored copy as its writing noted.
    bool HoldsSelected(LONG block) const;
    // One per-line array of a block; false when its stored copy cannot be read.
    bool ReadSelectedFlags(LONG block, std::array<WORD, LINES_PER_BLOCK>& flags);
    bool ReadLineOffsets(LONG block, std::array<LONG, LINES_PER_BLOCK>& offsets);

    // The line's text up to its first line feed; none for a line the list
    // does not have, or whose block or text cannot be read whole (a read
    // fails, or the file ends before the text's line feed).
    std::optional<std::string> LineText(LONG line);

    // Hands take the texts of lines first to last in order, each up to its
    // line feed and at most MaxLineLength bytes. False when a read failed,
    // a text was cut short by the file's end, or take answered false: no
    // text is handed over cut.
    bool ReadTexts(LONG first, LONG last, const std::function<bool(std::string_view)>& take);

private:
    bool ReadEntries(LONG block, std::size_t offset, void* entries, std::size_t bytes);
    // The line offsets of the block, kept for the next lines of the same block.
    const LONG* OffsetsOf(LONG block);
    // Texts of lines first to last, all of one block.
    bool ReadBlockTexts(LONG first, LONG last, const std::function<bool(std::string_view)>& take);

    // A copy: host memory may move while the reader works.
    ControlRecord record_;
    ListFile* listFile_;
    LONG offsetsBlock_ = -1;
    std::array<LONG, LINES_PER_BLOCK> offsets_{};
    std::vector<char> span_;
};

}  // namespace klova
