// Timing one operation inside a benchmark whose iterations also prepare
// what they measure (they run with UseManualTime).
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

#include "driver/counting_file_system.h"

namespace bench {

template <typename Operation>
void TimeIteration(benchmark::State& state, Operation operation) {
    const auto start = std::chrono::steady_clock::now();
    operation();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

// Times the operation and adds the block reads it made to blockReads.
template <typename Operation>
void TimeIteration(benchmark::State& state, const driver::CountingFileSystem& files, long& blockReads,
                   Operation operation) {
    const long before = files.BlockReads();
    TimeIteration(state, operation);
    blockReads += files.BlockReads() - before;
}

// A total over all iterations, reported per iteration.
inline benchmark::Counter PerIteration(double total) {
    return benchmark::Counter(total, benchmark::Counter::kAvgIterations);
}

}  // namespace bench
