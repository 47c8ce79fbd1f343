#include "inspect/list_inspection.h"

#include <unistd.h>

#include <cstddef>
#include <vector>

#include "store/block_record.h"
#include "store/control_record.h"
#include "store/line_store.h"

namespace inspect {
namespace {

using Flags = std::vector<WORD>;

Flags BlockFlags(const ControlRecord* record, LONG block) {
    Flags flags(LINES_PER_BLOCK);
    if (block == record->CurrentBlock) {
        const auto* buffer = static_cast<const BlockRecord*>(GlobalLock(record->BlockBuffer));
        for (LONG s = 0; s < LINES_PER_BLOCK; ++s) flags[s] = buffer->SelectedFlag[s];
        GlobalUnlock(record->BlockBuffer);
    } else {
        off_t at = static_cast<off_t>(record->BlockPos[block]) + offsetof(BlockRecord, SelectedFlag);
        ssize_t read = ::pread(record->FileHandle, flags.data(), flags.size() * sizeof(WORD), at);
        if (read != static_cast<ssize_t>(flags.size() * sizeof(WORD))) flags.assign(LINES_PER_BLOCK, 0);
    }
    return flags;
}

}  // namespace

std::vector<LineRange> SelectedRanges(HCTL control) {
    std::vector<LineRange> ranges;
    ControlRecord* record = DerefControlRecord(control);
    if (record == nullptr || !HasLineStore(record)) return ranges;
    FlushLineStore(record);
    for (LONG block = 0; block <= record->LastBlock; ++block) {
        Flags flags = BlockFlags(record, block);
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
