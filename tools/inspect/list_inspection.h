// Looks into a run-mode control's list without changing anything: the block
// in the buffer as it is, every other block from its stored copy in the list
// file (which paging keeps up to date).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/vbapi.h"

struct ControlRecord;

namespace inspect {

struct LineRange {
    LONG first;
    LONG last;
};

// The selected lines in ascending ranges; none for a control without lines.
std::vector<LineRange> SelectedRanges(HCTL control);
// The line's text as the list file holds it, up to its line feed; nothing
// for a control without lines or a line the list does not have.
std::optional<std::string> LineText(HCTL control, LONG line);
// Where the texts of the block's lines start in the list file (0 for a slot
// without a line); all 0 when the stored block cannot be read. The record
// must name a store, and buffered writes must have reached the file
// (SelectedRanges sees to that).
std::vector<LONG> BlockLineOffsets(const ControlRecord* record, LONG block);
// "10-12 15", or "none".
std::string FormatRanges(const std::vector<LineRange>& ranges);

}  // namespace inspect
