// The window's title: where the list stands, and how far loading got.
#pragma once

#include <optional>
#include <string>

#include "load_progress.h"
#include "viewer_form.h"

namespace view {

// "klova-view  loading 42%  ListCount 84000  ListIndex 0  TopIndex 0  Selected 0".
std::string StatusTitle(const ListStatus& status, const std::optional<LoadProgress>& loading);

}  // namespace view
