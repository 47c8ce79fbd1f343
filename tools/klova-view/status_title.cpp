/*
 * Builds the viewer's two lines of status text from values handed in: the window's title and the
 * row at the window's foot. Both take the input's name as text, which InputName makes from the
 * file arguments. Optional values add their part when they are there, and the functions keep no
 * state, so equal arguments give equal text.
 */
#include "status_title.h"

#include <cmath>

#include "common/line_intake.h"

namespace view {

// A "-" among the files stands for standard input, and so does an empty list.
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
        // A fraction that is not known leaves the word loading alone. Rounding down keeps 100% for
        // the end: 0.999 shows as 99%.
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

std::string StatusRow(const std::string& inputName, const ListStatus& status,
                      const std::optional<LoadProgress>& loading, std::optional<double> findShare,
                      const std::optional<FilterStatus>& filter) {
    // Rounded down as in the title, but with a space before the sign.
    const auto percent = [](double share) { return std::to_string(static_cast<int>(std::floor(share * 100))) + " %"; };
    std::string row = status.listCount == 0 ? (filter ? "no matches" : "no lines")
                                            : (filter ? "match " : "line ") + common::Grouped(status.listIndex + 1) +
                                                  " of " + common::Grouped(status.listCount);
    row += "   " + common::Grouped(status.selected) + " selected   " + inputName;
    // Appended piece by piece: gcc's -O3 takes a sum of a text and a temporary for an overlapping copy.
    if (filter) {
        row += "   filter \"";
        row += filter->text;
        row += '"';
        if (filter->share) row.append(" ").append(percent(*filter->share));
    }
    if (loading) {
        row += "   loading";
        if (loading->fraction) row.append(" ").append(percent(*loading->fraction));
    }
    if (findShare) row += "   find " + percent(*findShare);
    return row;
}

}  // namespace view
