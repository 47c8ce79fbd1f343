// The per-line bookkeeping of 5000 lines: the content of the block buffer and,
// byte for byte, of every block stored in the list file.
#pragma once

#include <bit>
#include <cstddef>

#include "view/win16.h"

static_assert(std::endian::native == std::endian::little, "stored blocks are little-endian");

constexpr LONG LINES_PER_BLOCK = 5000;
constexpr DWORD BLOCK_BYTES = 50002;
constexpr LONG MAX_BLOCKS = 1000;
constexpr LONG MAX_LINES = LINES_PER_BLOCK * MAX_BLOCKS;

// CurrentBlock when the buffer holds no block at all (its last read failed).
constexpr INT16 NO_BLOCK = -1;

#pragma pack(push, 1)
struct BlockRecord {
    LONG LineOffset[LINES_PER_BLOCK];  // file position of the line's text; 0 for no line
    WORD BlockDirty;                   // the buffer holds changes its stored copy lacks
    WORD SelectedFlag[LINES_PER_BLOCK];
    LONG ItemDataValue[LINES_PER_BLOCK];
};
#pragma pack(pop)

static_assert(sizeof(BlockRecord) == BLOCK_BYTES);
static_assert(offsetof(BlockRecord, LineOffset) == 0);
static_assert(offsetof(BlockRecord, BlockDirty) == 20000);
static_assert(offsetof(BlockRecord, SelectedFlag) == 20002);
static_assert(offsetof(BlockRecord, ItemDataValue) == 30002);

inline BlockRecord* LockBlockBuffer(HGLOBAL buffer) {
    return static_cast<BlockRecord*>(GlobalLock(buffer));
}
