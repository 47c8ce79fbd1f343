#include "status_title.h"

#include <cmath>

namespace view {

std::string InputName(const std::vector<std::string>& files) {
    std::string name;
    for (const std::string& file : files) name += (name.empty() ? "" : ", ") + (file == "-" ? "standard input" : file);
    return name.empty() ? "standard input" : name;
}

std::string StatusTitle(const std::string& inputName, const ListStatus& status,
                        const std::optional<LoadProgress>& loading, const std::string& notice) {
    std::string title = "klova-view  " + inputName;
    if (loading) {
        title += "  loading";
        if (loading->fraction)
            title += ' ' + std::to_string(static_cast<int>(std::floor(*loading->fraction * 100))) + '%';
    }
    title += "  ListCount " + std::to_string(status.listCount);
    title += "  ListIndex " + std::to_string(status.listIndex);
    title += "  TopIndex " + std::to_string(status.topIndex);
    title += "  Selected " + std::to_string(status.selected);
    if (!notice.empty()) title += "  " + notice;
    return title;
}

}  // namespace view
