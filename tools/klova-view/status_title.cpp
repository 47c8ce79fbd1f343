#include "status_title.h"

#include <cmath>

namespace view {

std::string StatusTitle(const ListStatus& status, const std::optional<LoadProgress>& loading) {
    std::string title = "klova-view";
    if (loading) {
        title += "  loading";
        if (loading->fraction)
            title += ' ' + std::to_string(static_cast<int>(std::floor(*loading->fraction * 100))) + '%';
    }
    title += "  ListCount " + std::to_string(status.listCount);
    title += "  ListIndex " + std::to_string(status.listIndex);
    title += "  TopIndex " + std::to_string(status.topIndex);
    title += "  Selected " + std::to_string(status.selected);
    return title;
}

}  // namespace view
