// A run-mode control's store: its list file and block buffer, opened at
// creation, closed and deleted at destruction, started afresh by Clear, and
// the paging of blocks between the buffer and the file.
#pragma once

#include "store/block_record.h"
#include "store/control_record.h"
#include "store/refusal.h"

namespace klova {

// Makes, opens and starts the control's list file with an empty block 0.
// Done, or refused with 30000 when the file cannot be made or the memory for
// its buffers cannot be had; nothing is left behind then.
Refusal OpenLineStore(ControlRecord& record);
// Closes and deletes the list file and frees the block buffer; the record
// then names no store and no lines. Does nothing for a record without one.
void CloseLineStore(ControlRecord& record);
// Replaces the store with a new, empty one: OpenLineStore's result.
Refusal ResetLineStore(ControlRecord& record);
// Writes out what the store has buffered; false when the file refused it.
bool FlushLineStore(const ControlRecord& record);

// Makes a block current in the locked buffer: block number b, or for b = 0
// the block of the line. False when it could not: the record names no store,
// the block does not exist, or the file refused a write-back or read; the
// record never names a block the buffer does not hold (NO_BLOCK after a
// failed read).
bool PageInBlock(ControlRecord& record, LONG block, LONG line, BlockRecord* buffer);

// Whether the record names an open store (not so in design mode, after a
// failed open, or after a close).
bool HasLineStore(const ControlRecord& record);
// The lines a block holds: 5000 but for the last block.
LONG LinesOfBlock(const ControlRecord& record, LONG block);
// The selected lines of the list, with no block read: the buffer's block as
// it is, the others as their stored copies were noted when written.
LONG SelectedLineCount(const ControlRecord& record);
// Whether the stored copy of a block has any flag set, in any slot; true
// when that is not known.
bool StoredBlockHasSelected(const ControlRecord& record, LONG block);

}  // namespace klova
