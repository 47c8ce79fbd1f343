#include <cstdint>

#include "store/line_store.h"
#include "store/lines.h"
#include "store/list_file_table.h"

namespace klova {

namespace {

// Gives up a rollover whose new block cannot be used: the buffer holds that
// block, not the full one, which is safe in the file.
void UndoRollOver(ControlRecord& record, ListFile& listFile) {
    listFile.DiscardFrom(record.BlockPos[record.CurrentBlock]);
    record.CurrentBlock = NO_BLOCK;
    record.LastBlock = static_cast<INT16>(record.LastBlock - 1);
    record.LastBlockFill = LINES_PER_BLOCK;
}

// Stores the full last block and starts a new, empty one after the texts.
bool RollOver(ControlRecord& record, BlockRecord* buffer, ListFile& listFile) {
    if (!listFile.WriteBlock(record.BlockPos[record.CurrentBlock], *buffer)) {
        // Its stored copy may be torn now: write it again when it is paged out.
        buffer->BlockDirty = 1;
        return false;
    }
    listFile.Selected().Stored(record.CurrentBlock, *buffer, LINES_PER_BLOCK);
    record.CurrentBlock = static_cast<INT16>(record.CurrentBlock + 1);
    if (record.CurrentBlock > record.LastBlock) {
        record.LastBlock = static_cast<INT16>(record.LastBlock + 1);
    }
    record.LastBlockFill = 0;
    buffer->BlockDirty = 0;
    record.BlockPos[record.CurrentBlock] = static_cast<LONG>(listFile.End());
    // Selected flags and item data keep the full block's values until each slot is used.
    for (LONG slot = 0; slot < LINES_PER_BLOCK; ++slot) {
        buffer->LineOffset[slot] = 0;
    }
    if (!listFile.AppendBlock(*buffer)) {
        UndoRollOver(record, listFile);
        return false;
    }
    listFile.Selected().Stored(record.CurrentBlock, *buffer, 0);
    return true;
}

// The file part of an append: the text at the end of the file and its slot
// in the last block. On a refusal the list is as it was.
Refusal WriteLine(ControlRecord& record, BlockRecord* buffer, ListFile& listFile, LPCSTR text, std::size_t length) {
    if (record.LastBlock != record.CurrentBlock && !PageInBlock(record, record.LastBlock, 0, buffer)) {
        return Refusal{ERR_WRITE_LIST_FILE};
    }
    const bool lastBlockFull = record.ListCount % LINES_PER_BLOCK == 0 && record.ListCount != 0;
    // Texts and blocks are found by signed 32-bit file positions.
    if (listFile.End() + (lastBlockFull ? BLOCK_BYTES : 0) > INT32_MAX) {
        return Refusal{ERR_LIST_FULL};
    }
    if (lastBlockFull && !RollOver(record, buffer, listFile)) {
        return Refusal{ERR_WRITE_LIST_FILE};
    }
    const auto textStart = static_cast<LONG>(listFile.End());
    if (!listFile.AppendText(text, length)) {
        if (lastBlockFull) {
            UndoRollOver(record, listFile);
        }
        return Refusal{ERR_WRITE_LIST_FILE};
    }
    const WORD slot = record.LastBlockFill;
    buffer->LineOffset[slot] = textStart;
    buffer->SelectedFlag[slot] = 0;
    buffer->ItemDataValue[slot] = 0;
    buffer->BlockDirty = 1;
    record.ListCount += 1;
    record.LastBlockFill = static_cast<WORD>(record.LastBlockFill + 1);
    return DONE;
}

}  // namespace

Refusal StoreLine(ControlRecord& record, LPCSTR text, std::size_t length) {
    ListFile* listFile = ListFileOf(record);
    if (listFile == nullptr) {
        return Refusal{ERR_OPEN_LIST_FILE};
    }
    // The length in full: a 16-bit one could not tell a too long line from a short one.
    if (length > MAX_LINE_BYTES) {
        return Refusal{ERR_LINE_TOO_LONG};
    }
    if (record.ListCount >= MAX_LINES) {
        return Refusal{ERR_LIST_FULL};
    }
    const HGLOBAL bufferHandle = record.BlockBuffer;
    const Refusal refusal = WriteLine(record, LockBlockBuffer(bufferHandle), *listFile, text, length);
    GlobalUnlock(bufferHandle);
    return refusal;
}

}  // namespace klova
