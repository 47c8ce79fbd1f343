// The row loop of a run-mode paint: one row per visible line from TopIndex
// on, each read from the list file, in the selection's colours.
#pragma once

#include "store/block_record.h"
#include "store/control_record.h"
#include "view/run_paint.h"

namespace klova {

// block: the locked block buffer.
void DrawRows(RunPaint& paint, ControlRecord& record, BlockRecord* block);

}  // namespace klova
