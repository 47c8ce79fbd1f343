#include "inspect/list_inspection.h"

#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "store/block_record.h"
#include "store/control_record.h"
#include "store/line_store.h"

namespace inspect {
namespace {

// Bytes of the block's record at offset: from the buffer when the block is
// the current one, else from its stored copy; zeros when that cannot be read.
void ReadBlockBytes(const ControlRecord* record, LONG block, std::size_t offset, void* out, std::size_t bytes) {
    if (block == record->CurrentBlock) {
        const auto* buffer = static_cast<const BYTE*>(GlobalLock(record->BlockBuffer));
        std::memcpy(out, buffer + offset, bytes);
        GlobalUnlock(record->BlockBuffer);
        return;
    }
    off_t at = static_cast<off_t>(record->BlockPos[block]) + static_cast<off_t>(offset);
    if (::pread(record->FileHandle, out, bytes, at) != static_cast<ssize_t>(bytes)) std::memset(out, 0, bytes);
}

std::vector<WORD> BlockFlags(const ControlRecord* record, LONG block) {
    std::vector<WORD> flags(LINES_PER_BLOCK);
    ReadBlockBytes(record, block, offsetof(BlockRecord, SelectedFlag), flags.data(), flags.size() * sizeof(WORD));
    return flags;
}

}  // namespace

std::vector<LineRange> SelectedRanges(HCTL control) {
    std::vector<LineRange> ranges;
    ControlRecord* record = DerefControlRecord(control);
    if (record == nullptr || !HasLineStore(record)) return ranges;
    FlushLineStore(record);
    for (LONG block = 0; block <= record->LastBlock; ++block) {
        std::vector<WORD> flags = BlockFlags(record, block);
        LONG first = block * LINES_PER_BLOCK;
        for (LONG s = 0; s < LINES_PER_BLOCK && first + s < record->ListCount; ++s) {
            if (flags[s] == 0) continue;
            LONG line = first + s;
            if (!ranges.empty() && ranges.back().last == line - 1)
                ranges.back().last = line;
            else
                ranges.push_back({line, line});
        }
    }
    return ranges;
}

std::vector<LONG> BlockLineOffsets(const ControlRecord* record, LONG block) {
    std::vector<LONG> offsets(LINES_PER_BLOCK);
    ReadBlockBytes(record, block, offsetof(BlockRecord, LineOffset), offsets.data(), offsets.size() * sizeof(LONG));
    return offsets;
}

std::string FormatRanges(const std::vector<LineRange>& ranges) {
    if (ranges.empty()) return "none";
    std::string out;
    for (const LineRange& r : ranges) {
        if (!out.empty()) out += ' ';
        out += std::to_string(r.first);
        if (r.last != r.first) out += '-' + std::to_string(r.last);
    }
    return out;
}

}  // namespace inspect
