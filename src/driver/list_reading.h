// Looks at a control's list without changing anything, through the store's
// reader: which lines are selected, their texts, and the list file's size.
#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/vbapi.h"

namespace driver {

struct LineRange {
    LONG first;
    LONG last;
};

// The selected lines in ascending ranges; none for a control without lines.
std::vector<LineRange> SelectedRanges(HCTL control);
// The number of selected lines, read from no block: the same as
// LinesIn(SelectedRanges(control)) at a cost that does not grow with the list.
long SelectedLineCount(HCTL control);
// "10-12 15", or "none".
std::string FormatRanges(const std::vector<LineRange>& ranges);
long LinesIn(const std::vector<LineRange>& ranges);

// A line's text as the list file holds it, up to its line feed: none for a
// control without lines or a line the list does not have, and none with
// unreadable for a line it has whose text cannot be read whole.
struct LineRead {
    std::optional<std::string> text;
    bool unreadable = false;
};
LineRead LineText(HCTL control, LONG line);

enum class SelectedTexts { All, Stopped, ListUnreadable };
// Hands take the texts of the selected lines in order, with their lines;
// none when the selection cannot be read whole, and never a text cut.
// Stopped when take answered false.
SelectedTexts ReadSelectedTexts(HCTL control, const std::function<bool(LONG line, std::string_view text)>& take);

enum class LinesWritten { All, OutputRefused, ListUnreadable };
// Writes the texts of the selected lines in order, each with a line feed;
// none when the selection cannot be read whole, the lines before the failure
// when a text cannot, and never a text cut. Throws StopRequest when a stop
// signal came.
LinesWritten WriteSelectedLines(HCTL control, std::FILE* out);

// The list file's size once what the store buffers is written out; none for
// a control without a store.
std::optional<long long> ListFileBytes(HCTL control);

}  // namespace driver
