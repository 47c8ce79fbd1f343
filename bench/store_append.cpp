// Appending 5,000,000 lines of about forty bytes to one control's store: lines
// per second, list-file calls per line, and the peak resident memory at 0,
// 1,000,000 and 5,000,000 lines, which must not grow with the lines.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstring>

#include "platform/kernel/kernel.h"
#include "store/line_store.h"
#include "store/lines.h"
#include "support/faulty_file_system.h"
#include "support/host_double.h"
#include "support/window_double.h"

namespace {

constexpr HWND WINDOW = 0x0200;
constexpr LONG SAMPLE_POINT = 1'000'000;
constexpr char SAMPLE_LINE[] = "line 0000000 some sample text of about forty bytes";
// "line " fills bytes 0 to 4, so the number takes bytes 5 to 11; seven digits hold any index up to
// 9,999,999.
constexpr std::size_t NUMBER_AT = 5;
constexpr std::size_t NUMBER_DIGITS = 7;

// ru_maxrss is the high-water mark of the whole process, which never falls: a reading includes
// whatever ran earlier.
double PeakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss);
}

void NumberLine(char* text, LONG index) {
    for (std::size_t digit = NUMBER_DIGITS; digit > 0; --digit) {
        text[NUMBER_AT + digit - 1] = static_cast<char>('0' + index % 10);
        index /= 10;
    }
}

void BM_AppendFiveMillionLines(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        platform::kernel::Reset(false);  // memory moves only as the system would move it
        FaultyFileSystem files;          // no faults: it counts the calls
        WindowDouble windows;
        HostDouble host;
        host.moveRecords = false;
        const HCTL control = host.AddControl(WINDOW);
        host.Record(control)->MaxLineLength = 20;
        if (OpenLineStore(control) != 0) {
            state.SkipWithError("the store did not open");
            break;
        }
        char text[sizeof SAMPLE_LINE];
        std::memcpy(text, SAMPLE_LINE, sizeof text);
        const double peakAtStart = PeakResidentKiB();
        double peakAtSample = 0;
        // Drops the calls made while opening the store, so that the count covers appending and
        // flushing only.
        files.calls.clear();
        state.ResumeTiming();

        LONG refused = 0;
        for (LONG index = 0; index < MAX_LINES; ++index) {
            NumberLine(text, index);
            // The comparison adds 0 or 1, so a refusal is tallied without leaving the timed loop
            // and reported after it.
            refused += AppendLine(control, WINDOW, text) != 0;
            // Index 999,999 is the millionth line, hence the + 1.
            if (index + 1 == SAMPLE_POINT) {
                peakAtSample = PeakResidentKiB();
            }
        }
        // Flushed while the clock still runs, so that the rate and the call count include this
        // work.
        FlushLineStore(host.Record(control));

        state.PauseTiming();
        if (refused != 0) {
            state.SkipWithError("lines were refused");
        }
        // kIsRate divides by the elapsed time, wall-clock here: 5,000,000 lines in 2 seconds show
        // as 2,500,000.
        state.counters["lines_per_second"] = benchmark::Counter(MAX_LINES, benchmark::Counter::kIsRate);
        state.counters["file_calls_per_line"] = static_cast<double>(files.CallCount()) / MAX_LINES;
        state.counters["peak_rss_KiB_at_0"] = peakAtStart;
        state.counters["peak_rss_KiB_at_1M"] = peakAtSample;
        state.counters["peak_rss_KiB_at_5M"] = PeakResidentKiB();
        // Closed only after the counters are taken, which keeps its file calls out of them.
        CloseLineStore(host.Record(control));
        state.ResumeTiming();
    }
}

// A single iteration, since a second would start from the peak memory the first one left.
BENCHMARK(BM_AppendFiveMillionLines)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
