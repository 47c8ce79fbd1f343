// After the rows of a run-mode paint: the Three D lines at the row
// boundaries, the background below the last line, the focus rectangle.
#pragma once

#include "store/control_record.h"
#include "view/run_paint.h"

namespace klova {

void FinishRows(const RunPaint& paint, const ControlRecord& record);

}  // namespace klova
