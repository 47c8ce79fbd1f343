#include "store/line_store.h"
#include "store/list_file_table.h"

namespace klova {

bool PageInBlock(ControlRecord& record, LONG block, LONG line, BlockRecord* buffer) {
    ListFile* listFile = ListFileOf(record);
    if (listFile == nullptr) {
        return false;
    }
    if (block == 0) {
        block = line / LINES_PER_BLOCK;
    }
    if (block < 0 || block > record.LastBlock) {
        return false;
    }
    if (block == record.CurrentBlock) {
        return true;
    }
    if (record.CurrentBlock != NO_BLOCK && buffer->BlockDirty != 0) {
        // The stored copy holds 0: it is no longer behind the buffer.
        const WORD dirty = buffer->BlockDirty;
        buffer->BlockDirty = 0;
        if (!listFile->WriteBlock(record.BlockPos[record.CurrentBlock], *buffer)) {
            buffer->BlockDirty = dirty;
            return false;
        }
        listFile->Selected().Stored(record.CurrentBlock, *buffer, LinesOfBlock(record, record.CurrentBlock));
    }
    if (!listFile->ReadBlock(record.BlockPos[block], buffer)) {
        // The buffer holds a torn copy; the block it held is safe in the file.
        record.CurrentBlock = NO_BLOCK;
        return false;
    }
    record.CurrentBlock = static_cast<INT16>(block);
    return true;
}

}  // namespace klova
