// What every peer program shares: the clock, its own peak resident memory
// (tools/common/process_memory, built with each peer),
// the random lines it reads, and the "name=value" lines the comparison driver
// reads from its output.
#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "common/process_memory.h"

namespace peer {

constexpr int RANDOM_READS = 10000;
constexpr unsigned RANDOM_SEED = 8;
// The visible page every list shows while it is measured.
constexpr int VISIBLE_ROWS = 40;

class Stopwatch {
public:
    Stopwatch() : start_(std::chrono::steady_clock::now()) {}
    double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }

private:
    std::chrono::steady_clock::time_point start_;
};

// Peak resident memory, in KiB, as the tools measure it.
using common::PeakResidentKiB;

// The same random line numbers for every peer and for Klova's benchmark.
inline std::vector<long> RandomLines(long lines) {
    std::mt19937 generator(RANDOM_SEED);
    std::uniform_int_distribution<long> pick(0, lines - 1);
    std::vector<long> picked(RANDOM_READS);
    for (long& line : picked) {
        line = pick(generator);
    }
    return picked;
}

inline void Report(const char* name, double value) {
    std::printf("%s=%.9g\n", name, value);
    std::fflush(stdout);
}

inline void ReportText(const char* name, const std::string& text) {
    std::printf("%s=%s\n", name, text.c_str());
    std::fflush(stdout);
}

// The line count from the first argument; exits on a bad one.
inline long LinesArgument(int argc, char** argv, int position) {
    char* end = nullptr;
    long lines = argc > position ? std::strtol(argv[position], &end, 10) : 0;
    if (argc <= position || *end != '\0' || lines < 1) {
        std::fprintf(stderr, "usage: %s %sLINES\n", argv[0], position > 1 ? "VARIANT " : "");
        std::exit(2);
    }
    return lines;
}

}  // namespace peer
