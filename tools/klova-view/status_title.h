// The window's title: what is shown, where the list stands, how far loading
// got, and what was not loaded.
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

}  // namespace view
