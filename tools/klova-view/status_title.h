// The window's title and the status row above the window's foot: what is
// shown, where the list stands, how far loading and a find got, and what
// was not loaded.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "load_progress.h"
#include "viewer_form.h"

namespace view {

// The files' names as the title shows them: "lines.txt", "a.txt, b.txt", or
// "standard input".
std::string InputName(const std::vector<std::string>& files);

// "klova-view  lines.txt  loading 42%  ListCount 84000  ListIndex 0  TopIndex 0  Selected 0",
// then the notice of lines not loaded after two spaces when there is one.
std::string StatusTitle(const std::string& inputName, const ListStatus& status,
                        const std::optional<LoadProgress>& loading, const std::string& notice);

// The filter whose matches the list shows: what it looks for, and the share
// of the lines its scan has looked at while it runs.
struct FilterStatus {
    std::string text;
    std::optional<double> share;
};

// "line 150 of 5,000,000   3 selected   lines.txt", the line counted from 1,
// then "loading 42 %" while lines load and "find 42 %" while a find runs.
// With a filter shown, "match 3 of 120" and then `filter "error"`, with
// " 42 %" while it runs.
std::string StatusRow(const std::string& inputName, const ListStatus& status,
                      const std::optional<LoadProgress>& loading, std::optional<double> findShare,
                      const std::optional<FilterStatus>& filter);

}  // namespace view
