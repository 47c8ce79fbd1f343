/*
 * Turns the program's arguments into ViewOptions, or into a request for help, or into one error
 * message. ParseCommandLine walks the arguments once, from left to right: plain switches are set
 * in the loop, while options with a value are looked up in a table of handlers that check the
 * value and store it. A handler that refuses a value leaves its reason in a shared text, which the
 * loop puts into the message. The options reach the result only after the whole walk, so the error
 * and the help flag must be looked at before them.
 */
#include "view_options.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <map>

#include "font_choice.h"

namespace view {

// The limits and defaults are written out by hand in this text. A change to MAX_FONT_POINTS or
// MAX_TAB_STOPS, or to an option's accepted words, needs the same change here.
const char* const USAGE =
    "usage: klova-view [options] [FILE...]\n"
    "  Shows the lines of the FILEs (or of standard input) in a list window.\n"
    "  Enter (or a double click on a line) writes the selected lines to standard output and exits;\n"
    "  Escape exits without output (status 1). Ctrl+F or / finds, F3 and Shift+F3 find again,\n"
    "  Ctrl+G goes to a line, Ctrl+A selects every line, Ctrl+C copies the selected lines;\n"
    "  Ctrl+L or & shows only the lines that match (Escape back); Ctrl+R in the find or filter field\n"
    "  switches between a plain text and a regular expression.\n"
    "  Exit status 0 after Enter, 4 after Enter when lines of the input were not loaded (the window\n"
    "  says why), 2 for a bad command line or input, 3 when no window can be opened.\n"
    "options:\n"
    "  --multiselect none|simple|extended   selection mode (default extended)\n"
    "  --style standard|3d                  row style (default standard)\n"
    "  --hscroll                            a horizontal scroll bar\n"
    "  --tabs \"8, 16, 24\"                   tab stops in columns, increasing, at most 20 (default \"8\":\n"
    "                                       a stop every 8 average characters; \"\" for none)\n"
    "  --font FILE                          a TrueType font file, a face name in any case (DejaVu Sans,\n"
    "                                       DejaVu Sans Mono, DejaVu Serif), or system for the system font\n"
    "                                       (default: a monospace face, such as DejaVu Sans Mono)\n"
    "  --size N                             font size in points, 1 to 192 (default 10)\n"
    "  --free-top-index                     let the first visible line go past the last full page\n"
    "  --window WIDTHxHEIGHT                the window's inside in pixels (default: four fifths of the\n"
    "                                       screen's room for windows each way)\n"
    "  --codepage 1252|utf-8                how the lines' bytes are read into characters (default utf-8 when\n"
    "                                       the locale's character set is UTF-8, else 1252)\n"
    "  --regex                              find and filter by regular expressions (PCRE2) from the start\n"
    "  --find TEXT                          once the lines are loaded, find the first line with TEXT\n"
    "  --filter TEXT                        once the lines are loaded, show only the lines with TEXT\n"
    "  --follow                             add the lines appended to the last FILE as it grows\n"
    "  --pieces                             show a line over 32,767 bytes as pieces and a NUL byte as <NUL>\n"
    "                                       (Enter and Ctrl+C give the line's own bytes; FILEs only)\n"
    "  --help                               this text\n";

namespace {

// A point is 1/72 inch, so 192 * 96 / 72 = 256.
constexpr long MAX_FONT_POINTS = 192;  // 256 pixels at 96 dots per inch
constexpr std::size_t MAX_TAB_STOPS = 20;
constexpr std::size_t MAX_TABS_TEXT = 79;  // the control reads no further
// The largest value a signed 16-bit number holds.
constexpr long MAX_TAB_STOP = 32767;
constexpr long MAX_WINDOW_SIDE = 16384;  // in pixels, well inside the platforms' 16-bit coordinates

// The number when the whole text is one within minimum and maximum, both included; none otherwise.
std::optional<long> WholeNumber(const std::string& text, long minimum, long maximum) {
    // strtol would read an empty text as 0 and stop at its end, as if a number had been there.
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    // "12x" leaves end at the x and is refused. A number too large for a long comes back from
    // strtol as the largest long, which the range then refuses, as long as maximum lies below it.
    if (*end != '\0' || value < minimum || value > maximum) return std::nullopt;
    return value;
}

// Takes off spaces and tabs at both ends; a text of nothing else becomes empty. For " 16 " the
// first kept character is at 1 and the last at 2, which makes a length of 2.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Stops as the control reads them: numbers separated by commas; here also
// positive and increasing, as drawing needs them. What is wrong with them,
// or "" when nothing is.
std::string TabsProblem(const std::string& text) {
    // An empty text is a valid answer: it asks for no tab stops.
    if (text.empty()) return "";
    if (text.size() > MAX_TABS_TEXT) return "longer than " + std::to_string(MAX_TABS_TEXT) + " characters";
    // Starting from 0 lets the first stop be any number from 1.
    long previous = 0;
    std::size_t count = 0;
    std::size_t start = 0;
    // The end itself is still a valid start, so that "8," is seen to have an empty word after its
    // comma and is refused. In "8, 16" the first word ends at 1 and the second runs from 2 to 5;
    // start then becomes 6, past the size of 5, and the loop ends.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        const std::string word = Trimmed(text.substr(start, comma - start));
        std::optional<long> stop = WholeNumber(word, 1, MAX_TAB_STOP);
        if (!stop) return "\"" + word + "\" is not a number from 1 to " + std::to_string(MAX_TAB_STOP);
        // Equal stops are refused as well: "8,8" does not increase.
        if (*stop <= previous) return "the stops must increase, and " + word + " follows " + std::to_string(previous);
        // Counted before the test, so the 20th stop passes and the 21st is refused.
        if (++count > MAX_TAB_STOPS) return "more than " + std::to_string(MAX_TAB_STOPS) + " stops";
        previous = *stop;
        start = comma + 1;
    }
    return "";
}

// Texts of different lengths are unequal. The casts matter because tolower is undefined for
// negative values, which a plain char above 127 can be.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

// Reads argv from 1, as argv[0] is the program's name. An option given twice keeps the later
// value: "--size 8 --size 12" gives 12.
ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
    ViewOptions options;
    ParsedCommandLine result;
    // Ends the parsing at the first error. The result it returns does not hold the options read so
    // far, so a handler may store a value before judging it.
    auto fail = [&result](std::string message) {
        result.error = std::move(message);
        return result;
    };

    std::string why;  // why a value was refused: what is allowed
    // Tells "--font system", which leaves options.font empty on purpose, from no --font at all,
    // which gets the default font at the end.
    bool fontGiven = false;
    using ValueOption = std::function<bool(const std::string&)>;
    // Each handler returns whether it took the value. They write to options, why and fontGiven by
    // reference, so the table must not outlive this call.
    const std::map<std::string, ValueOption> valueOptions = {
        {"--multiselect",
         [&](const std::string& v) {
             // Built at the first call and kept. The names must match in case, unlike system for
             // --font and utf-8 for --codepage.
             static const std::map<std::string, MultiSelectMode> modes = {{"none", MultiSelectMode::None},
                                                                          {"simple", MultiSelectMode::Simple},
                                                                          {"extended", MultiSelectMode::Extended}};
             auto found = modes.find(v);
             if (found == modes.end()) {
                 why = "the modes are none, simple and extended";
                 return false;
             }
             options.multiSelect = found->second;
             return true;
         }},
        {"--style",
         [&](const std::string& v) {
             if (v != "standard" && v != "3d") {
                 why = "the styles are standard and 3d";
                 return false;
             }
             options.style = v == "3d" ? ListStyle::ThreeD : ListStyle::Standard;
             return true;
         }},
        {"--tabs",
         [&](const std::string& v) {
             // An empty reason means the stops are good, so the value "" passes too and is stored
             // as it is.
             why = TabsProblem(v);
             if (!why.empty()) return false;
             options.tabs = v;
             return true;
         }},
        {"--font",
         [&](const std::string& v) {
             // Set before the value is judged, since a font that is refused ends the parsing
             // anyway.
             fontGiven = true;
             if (SameIgnoringCase(v, "system")) {
                 options.font.reset();
                 return true;
             }
             options.font = FontOf(v, why);
             return options.font.has_value();
         }},
        {"--codepage",
         [&](const std::string& v) {
             if (v == "1252") {
                 options.codePage = platform::gdi::CodePage::Windows1252;
             } else if (SameIgnoringCase(v, "utf-8") || SameIgnoringCase(v, "utf8")) {
                 options.codePage = platform::gdi::CodePage::Utf8;
             } else {
                 why = "the code pages are 1252 and utf-8";
                 return false;
             }
             return true;
         }},
        {"--window",
         [&](const std::string& v) {
             // Written before the checks because several of them share it; on success it is left
             // behind unread.
             why = "a size is WIDTHxHEIGHT, each a whole number of pixels from 1 to " +
                   std::to_string(MAX_WINDOW_SIDE);
             // The first small x divides the two sides. "800x600" splits at 3 into 800 and 600;
             // "800x600x2" leaves "600x2" as the height, which is not a number.
             const auto by = v.find('x');
             if (by == std::string::npos) return false;
             const std::optional<long> width = WholeNumber(v.substr(0, by), 1, MAX_WINDOW_SIDE);
             const std::optional<long> height = WholeNumber(v.substr(by + 1), 1, MAX_WINDOW_SIDE);
             if (!width || !height) return false;
             options.window = WindowSize{static_cast<int>(*width), static_cast<int>(*height)};
             return true;
         }},
        {"--find",
         [&](const std::string& v) {
             options.find = v;
             // Set whether or not the text is empty, as the loop reads it only when the value is
             // refused.
             why = "the text is empty";
             return !v.empty();
         }},
        {"--filter",
         [&](const std::string& v) {
             options.filter = v;
             why = "the text is empty";
             return !v.empty();
         }},
        {"--size",
         [&](const std::string& v) {
             // An unfit value makes fontPoints empty, and that emptiness is the test for refusing
             // it.
             options.fontPoints = WholeNumber(v, 1, MAX_FONT_POINTS);
             if (!options.fontPoints)
                 why = "a size is a whole number of points from 1 to " + std::to_string(MAX_FONT_POINTS);
             return options.fontPoints.has_value();
         }},
    };

    bool onlyFiles = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A lone "-" is kept as a file, which InputName shows as standard input. The test for an
        // empty argument must stay before the look at its first character. After "--" everything
        // is a file, even a name such as "--regex".
        if (onlyFiles || arg == "-" || arg.empty() || arg[0] != '-') {
            options.files.push_back(arg);
        } else if (arg == "--") {
            onlyFiles = true;
        } else if (arg == "--help" || arg == "-h") {
            // Help wins over whatever follows it, as the rest is not read; an error before it has
            // already ended the parsing.
            result.help = true;
            return result;
        } else if (arg == "--hscroll") {
            options.hscroll = true;
        } else if (arg == "--free-top-index") {
            options.freeTopIndex = true;
        } else if (arg == "--regex") {
            options.regex = true;
        } else if (arg == "--follow") {
            options.follow = true;
        } else if (arg == "--pieces") {
            options.pieces = true;
        } else if (auto option = valueOptions.find(arg); option != valueOptions.end()) {
            // The next argument is the value whatever it looks like: "--find --regex" looks for
            // the text "--regex" and does not switch regular expressions on. Moving i on keeps the
            // value from being read again as a file or an option.
            if (i + 1 >= argc) return fail(arg + " needs a value");
            const std::string value = argv[++i];
            if (!option->second(value))
                return fail("bad value for " + arg + ": \"" + value + "\": " + why);
        } else {
            // A value joined on with an equals sign ends here too: "--size=10" is not a name in
            // the table.
            return fail("unknown option " + arg);
        }
    }
    // Done after the loop, because only then is it certain that no --font was given.
    if (!fontGiven) options.font = DefaultFont();
    result.options = std::move(options);
    return result;
}

}  // namespace view
