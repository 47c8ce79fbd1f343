// klova-soak: a 5,000,000-line control put through a million random
// host-level actions, its invariants checked every 1000 and every line read
// back at the end; its list files in a folder of its own under the
// temporary folder (TMPDIR, or TMP on Windows).
//
//   klova-soak [--actions N] [--lines N] [--check-every N] [--seed N]
//
// Progress and figures go to standard output, the platform's complaints
// about the random property values to standard error. Exits 0 when
// everything held, 1 when something broke (the result says what, and after
// which action), 2 for a bad option, 128 + the signal
// when stopped by SIGINT, SIGTERM or SIGHUP.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

#include "driver/stop_signals.h"
#include "platform/common/kernel/temporary_folder.h"
#include "soak_run.h"

namespace {

void Usage() {
    std::fputs("usage: klova-soak [--actions N] [--lines N] [--check-every N] [--seed N]\n", stderr);
}

// A whole number from least to most, or none.
bool ReadNumber(const char* text, long least, long most, long* number) {
    char* end = nullptr;
    *number = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && *number >= least && *number <= most;
}

int Soak(soak::SoakOptions options) {
    std::optional<platform::kernel::TemporaryFolder> folder;
    try {
        folder.emplace("klova-soak");
    } catch (const std::system_error& error) {
        std::fprintf(stderr, "klova-soak: no folder for the list files: %s\n", error.what());
        return 1;
    }
    const platform::kernel::TempFolderSetting listFiles(folder->Path());
    options.folder = folder->Path().string();
    int status = 1;
    try {
        const soak::SoakFigures figures = soak::RunSoak(options);
        std::printf("lines filled: %ld in %.1f s\n", figures.linesFilled, figures.fillSeconds);
        std::printf("actions: %ld in %.1f s (seed %llu)\n", figures.actionsDone, figures.actionSeconds,
                    static_cast<unsigned long long>(options.seed));
        std::printf("invariant checks: %ld, one every %ld actions\n", figures.checks, options.checkEvery);
        std::printf("lines read back: %ld in %.1f s\n", figures.linesReadBack, figures.readBackSeconds);
        std::printf("result: %s\n", figures.broken ? figures.broken->c_str() : "all held, nothing left behind");
        status = figures.broken ? 1 : 0;
    } catch (const driver::StopRequest& stop) {
        status = stop.ExitStatus();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "klova-soak: %s\n", error.what());
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    soak::SoakOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        long number = 0;
        const bool valued = i + 1 < argc;
        if (option == "--actions" && valued && ReadNumber(argv[i + 1], 0, 1'000'000'000, &number)) {
            options.actions = number;
        } else if (option == "--lines" && valued && ReadNumber(argv[i + 1], 1, 5'000'000, &number)) {
            options.lines = number;
        } else if (option == "--check-every" && valued && ReadNumber(argv[i + 1], 1, 1'000'000'000, &number)) {
            options.checkEvery = number;
        } else if (option == "--seed" && valued && ReadNumber(argv[i + 1], 0, 2'000'000'000, &number)) {
            options.seed = static_cast<std::uint64_t>(number);
        } else {
            Usage();
            return option == "--help" || option == "-h" ? 0 : 2;
        }
        ++i;
    }
    driver::CatchStopSignals();
    return Soak(options);
}
