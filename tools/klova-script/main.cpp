// klova-script [--no-strict] [FILE | -]: runs the script in FILE, or on
// standard input with no FILE or with -.
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "common/readable_file.h"
#include "driver/stop_signals.h"
#include "script/script_runner.h"

namespace {

// Returned for a bad command line and for a script file that cannot be read, in both cases before
// any script is run.
constexpr int USAGE_STATUS = 2;
constexpr const char* USAGE =
    "usage: klova-script [--no-strict] [FILE | -]\n"
    "  runs the script in FILE, or on standard input with no FILE or with -; see docs/klova-script.md\n"
    "  --no-strict   unlocked memory and control records stay where they are (faster; strict mode moves them)\n";

// One line of what is wrong, and where the rest is.
int BadCommandLine(const std::string& problem) {
    std::cerr << "klova-script: " << problem << "\nklova-script: see klova-script --help for the options\n";
    return USAGE_STATUS;
}

}  // namespace

// Arguments are taken in order and the first that settles the matter ends the program, so a --help
// after an unknown option is not reached. A lone - counts as a path, so "a -" is refused as two
// scripts.
int main(int argc, char** argv) {
    script::RunOptions options;
    const char* path = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << USAGE;
            return 0;
        }
        if (arg == "--no-strict")
            options.strict = false;
        else if (arg != "-" && arg[0] == '-')
            return BadCommandLine("unknown option " + arg);
        else if (path != nullptr)
            return BadCommandLine("one script at a time: " + std::string(path) + " and " + arg);
        else
            path = argv[i];
    }
    // Comes after the options, so --help and a bad command line return without it; a StopRequest
    // out of the run becomes the exit status below.
    driver::CatchStopSignals();
    try {
        if (path == nullptr || std::strcmp(path, "-") == 0)
            return script::RunScript(std::cin, std::cout, std::cerr, options);
        // Asked first because an ifstream that fails to open does not throw: the script would read
        // as an empty one.
        if (const std::string why = common::UnreadableReason(path); !why.empty()) {
            std::cerr << "klova-script: cannot read " << path << ": " << why << '\n';
            return USAGE_STATUS;
        }
        std::ifstream file(path);
        return script::RunScript(file, std::cout, std::cerr, options);
    } catch (const driver::StopRequest& stop) {
        return stop.ExitStatus();
    }
}
