// The script runner's target: each input is a script, run in-process as
// klova-script runs it. Whatever the words and numbers, the run ends with its
// answers and status 0, or with status 1 and one "error: line N: WHAT" for a
// line N of the script; the tool's own faults (a crash, a sanitizer's report,
// a standard library exception passed off as a script error, a list file left)
// stop the fuzzer. Fills and ticks are bounded for the whole run, and the
// commands that use files are refused, so that no input hangs or writes
// where it should not.
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "list_file_directory.h"
#include "script/script_runner.h"

namespace {

// Past a block's 5000 lines; ticks enough for drag scrolling to run through a page.
constexpr std::int64_t FILL_LINES = 6000;
constexpr std::int64_t TICKS = 400;

// The texts of the standard library's own exceptions, which no script error starts with.
constexpr std::string_view LIBRARY_TEXTS[] = {"basic_string", "vector::", "map::at",    "std::",  "bad optional",
                                              "bad variant",  "bad_",     "stoi",       "stol",   "stoul",
                                              "stof",         "stod",     "bitset::",   "array::"};

std::size_t ScriptLines(std::string_view script) {
    std::size_t lines = 0;
    for (char c : script) lines += c == '\n';
    return lines + (!script.empty() && script.back() != '\n');
}

void CheckEnding(int status, const std::string& err, std::size_t lines) {
    if (status == 0) {
        if (!err.empty()) fuzz::Broken("status 0 with an error: " + err);
        return;
    }
    if (status != 1) fuzz::Broken("status " + std::to_string(status));
    constexpr std::string_view START = "error: line ";
    if (!err.starts_with(START) || err.back() != '\n' || err.find('\n') != err.size() - 1)
        fuzz::Broken("not one error line: " + err);
    std::size_t at = START.size();
    std::size_t line = 0;
    for (; at < err.size() && err[at] >= '0' && err[at] <= '9'; ++at) line = line * 10 + (err[at] - '0');
    if (line == 0 || line > lines || err.compare(at, 2, ": ") != 0 || at + 3 >= err.size())
        fuzz::Broken("not a line of the script: " + err);
    const std::string_view what = std::string_view(err).substr(at + 2);
    for (std::string_view library : LIBRARY_TEXTS)
        if (what.starts_with(library)) fuzz::Broken("a fault of the tool as a script error: " + err);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::UseOwnListFileDirectory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string script(reinterpret_cast<const char*>(data), size);
    std::istringstream in(script);
    std::ostringstream out, err;
    script::RunOptions options;
    options.limits = {FILL_LINES, TICKS, false};
    CheckEnding(script::RunScript(in, out, err, options), err.str(), ScriptLines(script));
    fuzz::ExpectNoListFiles();
    return 0;
}
