// klova-demo: the main job. Hosts a Klova control on a form of the reference
// platform, fills it with millions of lines and uses it as a person would.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "demo_steps.h"
#include "driver/stop_signals.h"

namespace {

void Usage() {
    std::fputs(
        "usage: klova-demo [--out DIR] [--lines N] [FILE]\n"
        "  fills a run-mode control with N generated lines (default 5000000), or with the lines of FILE,\n"
        "  then scrolls, selects and restyles it, writing a screenshot of each step into DIR (default out/)\n",
        stderr);
}

}  // namespace

int main(int argc, char** argv) {
    demo::DemoOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            options.outDirectory = argv[++i];
        } else if (arg == "--lines" && i + 1 < argc) {
            char* end = nullptr;
            options.lines = std::strtol(argv[++i], &end, 10);
            // A list of no lines has nothing to scroll, select or show.
            if (*end != '\0' || options.lines < 1 || options.lines > 5000000) {
                std::fprintf(stderr, "klova-demo: bad value for --lines: \"%s\": a number of lines from 1 to 5000000\n",
                             argv[i]);
                return 2;
            }
        } else if (arg == "--help" || arg == "-h") {
            Usage();
            return 0;
        } else if (!arg.empty() && arg[0] != '-' && !options.file) {
            options.file = arg;
        } else {
            Usage();
            return 2;
        }
    }
    driver::CatchStopSignals();
    try {
        return demo::RunDemo(options);
    } catch (const driver::StopRequest& stop) {
        return stop.ExitStatus();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "klova-demo: %s\n", e.what());
        return 1;
    }
}
