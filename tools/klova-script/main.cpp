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

constexpr int USAGE_STATUS = 2;

int Usage() {
    std::cerr << "usage: klova-script [--no-strict] [FILE | -]\n";
    return USAGE_STATUS;
}

}  // namespace

int main(int argc, char** argv) {
    script::RunOptions options;
    const char* path = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--no-strict") == 0)
            options.strict = false;
        else if (path == nullptr && (std::strcmp(argv[i], "-") == 0 || argv[i][0] != '-'))
            path = argv[i];
        else
            return Usage();
    }
    driver::CatchStopSignals();
    try {
        if (path == nullptr || std::strcmp(path, "-") == 0)
            return script::RunScript(std::cin, std::cout, std::cerr, options);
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
