// How far loading got, as the window and its title show it.
#pragma once

#include <optional>

namespace view {

struct LoadProgress {
    std::optional<double> fraction;  // of the input's bytes; none when its size is unknown
};

}  // namespace view
