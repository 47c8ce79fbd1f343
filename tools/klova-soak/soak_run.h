// The soak: a run-mode control filled to its 5,000,000 lines, then a long
// run of random host-level actions on it and on a second control that they
// make and destroy, with the invariant check of both every so many actions
// and every line read back at the end.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace soak {

struct SoakOptions {
    long actions = 1'000'000;
    long lines = 5'000'000;
    long checkEvery = 1000;
    std::uint64_t seed = 1;
    // Where the list files go; it must be empty.
    std::string folder;
};

struct SoakFigures {
    long actionsDone = 0;
    long checks = 0;
    long linesFilled = 0;
    // Lines of both controls compared with what they accepted at the end.
    long linesReadBack = 0;
    double fillSeconds = 0;
    double actionSeconds = 0;
    double readBackSeconds = 0;
    // What broke, after which action; none when all held.
    std::optional<std::string> broken;
};

// Progress goes to standard output. Throws driver::StopRequest when a stop
// signal comes, std::runtime_error when the library does not load.
SoakFigures RunSoak(const SoakOptions& options);

}  // namespace soak
