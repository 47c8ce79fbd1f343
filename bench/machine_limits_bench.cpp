// What this machine allows for the same work, without any list control: the
// bytes of a list file of N lines (block records, texts and line feeds, in
// the order Klova writes them) written sequentially in 1 MiB chunks to a new
// file where Klova puts its list files, copied in memory, and one line read
// back from 10,000 random positions.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "klova_form.h"
#include "peers/peer_kit.h"
#include "peers/sample_text.h"
#include "store/block_record.h"
#include "timing.h"

namespace bench {
namespace {

constexpr std::size_t CHUNK_BYTES = 1 << 20;
constexpr std::size_t LINE_BYTES = SampleText::LENGTH + 1;

// Where line i of the list file starts: after i texts and the blocks before it.
std::int64_t LinePosition(long line) {
    return (line / LINES_PER_BLOCK + 1) * std::int64_t{BLOCK_BYTES} + line * std::int64_t{LINE_BYTES};
}

const std::vector<char>& ListFileImage(LONG lines) {
    static std::map<LONG, std::vector<char>> images;
    std::vector<char>& image = images[lines];
    if (image.empty()) {
        image.resize(static_cast<std::size_t>(LinePosition(lines) - (lines % LINES_PER_BLOCK == 0 ? BLOCK_BYTES : 0)));
        SampleText text;
        for (long line = 0; line < lines; ++line, text.Next()) {
            char* at = image.data() + LinePosition(line);
            std::memcpy(at, text.Text(), text.Length());
            at[text.Length()] = '\n';
        }
    }
    return image;
}

std::string TemporaryPath() {
    const char* directory = std::getenv("TMPDIR");
    return std::string(directory != nullptr && *directory != '\0' ? directory : "/tmp") + "/klova-limits-XXXXXX";
}

// A new, nameless file beside the list files; -1 when none can be made.
int NewFile() {
    std::string path = TemporaryPath();
    const int file = ::mkstemp(path.data());
    if (file >= 0) ::unlink(path.c_str());
    return file;
}

bool WriteChunks(int file, const std::vector<char>& image) {
    for (std::size_t at = 0; at < image.size(); at += CHUNK_BYTES) {
        const std::size_t count = std::min(CHUNK_BYTES, image.size() - at);
        if (::write(file, image.data() + at, count) != static_cast<long>(count)) return false;
    }
    return true;
}

void BM_RawSequentialWrite(benchmark::State& state) {
    const std::vector<char>& image = ListFileImage(static_cast<LONG>(state.range(0)));
    for (auto _ : state) {
        const int file = NewFile();
        bool written = false;
        TimeIteration(state, [&] { written = file >= 0 && WriteChunks(file, image); });
        if (file >= 0) ::close(file);
        if (!written) {
            state.SkipWithError("the file could not be written");
            return;
        }
    }
    state.counters["bytes"] = static_cast<double>(image.size());
}

void BM_RawMemcpy(benchmark::State& state) {
    const std::vector<char>& image = ListFileImage(static_cast<LONG>(state.range(0)));
    std::vector<char> copy(image.size(), 1);
    for (auto _ : state) {
        TimeIteration(state, [&] { std::memcpy(copy.data(), image.data(), image.size()); });
        benchmark::DoNotOptimize(copy.data());
    }
}

void BM_RawRandomRead(benchmark::State& state) {
    const auto lines = static_cast<LONG>(state.range(0));
    const int file = NewFile();
    if (file < 0 || !WriteChunks(file, ListFileImage(lines))) {
        if (file >= 0) ::close(file);
        state.SkipWithError("the file could not be written");
        return;
    }
    const std::vector<long> picked = peer::RandomLines(lines);
    char line[LINE_BYTES];
    long wrong = 0;
    for (auto _ : state) {
        TimeIteration(state, [&] {
            for (long at : picked) wrong += ::pread(file, line, LINE_BYTES, LinePosition(at)) != LINE_BYTES;
        });
    }
    ::close(file);
    if (wrong != 0) state.SkipWithError("a read fell short");
    state.counters["read_seconds"] =
        benchmark::Counter(static_cast<double>(picked.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(ONE_MILLION)->Arg(FIVE_MILLION)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_RawSequentialWrite)->Apply(Sizes)->Iterations(3);
BENCHMARK(BM_RawMemcpy)->Apply(Sizes)->Iterations(3);
BENCHMARK(BM_RawRandomRead)->Apply(Sizes);

}  // namespace
}  // namespace bench
