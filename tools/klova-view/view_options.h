// The command line of klova-view: what the control is made with and where
// the lines come from.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/reference/gdi/code_page.h"
#include "window_size.h"

namespace view {

enum class MultiSelectMode { None = 0, Simple = 1, Extended = 2 };
enum class ListStyle { Standard = 0, ThreeD = 1 };

// A stop every 8 average characters, as text without stops of its own expects.
inline constexpr const char* DEFAULT_TABS = "8";

struct ViewOptions {
    MultiSelectMode multiSelect = MultiSelectMode::Extended;
    ListStyle style = ListStyle::Standard;
    bool hscroll = false;
    std::string tabs = DEFAULT_TABS;  // the Tabs text as given, "" for none
    std::optional<std::string> font;  // a font file (or face name)
    std::optional<long> fontPoints;
    bool freeTopIndex = false;
    // None: UTF-8 when the locale's character set is, else Windows-1252.
    std::optional<platform::gdi::CodePage> codePage;
    // Texts looked for are regular expressions, not plain texts, from the start.
    bool regex = false;
    std::optional<std::string> find;    // looked for once the lines are loaded
    std::optional<std::string> filter;  // filtered by once the lines are loaded
    bool follow = false;                // lines appended to the last file are added as it grows
    // Lines the control cannot hold as they are shown as pieces, NULs marked.
    bool pieces = false;
    std::optional<WindowSize> window;   // the client area's size; none: most of the display
    std::vector<std::string> files;     // none: standard input
};

// Either the options or what is wrong with the command line; help asked
// for neither.
struct ParsedCommandLine {
    std::optional<ViewOptions> options;
    std::string error;
    bool help = false;
};

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);

extern const char* const USAGE;

}  // namespace view
