// What this machine allows for the same work, without any list control: the
// bytes of a list file of N lines (block records, texts and line feeds, in
// the order Klova writes them) written sequentially in 1 MiB chunks to a new
// file where Klova puts its list files, copied in memory; one line read back
// from 10,000 random positions, alone and after a read of its block record;
// and the pixels of a page written by memset with the glyphs of its 40 rows
// stored pixel by pixel from their masks.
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

#include "peers/peer_kit.h"
#include "peers/sample_text.h"
#include "platform/reference/gdi/font.h"
#include "platform/reference/gdi/font_faces.h"
#include "run_mode_control.h"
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

// Where the block record of line i's block starts: just before the block's first text.
std::int64_t BlockPosition(long line) {
    return LinePosition(line - line % LINES_PER_BLOCK) - std::int64_t{BLOCK_BYTES};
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

// 10,000 random lines read back, each with one pread of its text, after one
// of its block record when the block is read too.
void RandomReads(benchmark::State& state, bool withBlock) {
    const auto lines = static_cast<LONG>(state.range(0));
    const int file = NewFile();
    if (file < 0 || !WriteChunks(file, ListFileImage(lines))) {
        if (file >= 0) ::close(file);
        state.SkipWithError("the file could not be written");
        return;
    }
    const std::vector<long> picked = peer::RandomLines(lines);
    std::vector<char> block(BLOCK_BYTES);
    char line[LINE_BYTES];
    long wrong = 0;
    for (auto _ : state) {
        TimeIteration(state, [&] {
            for (long at : picked) {
                if (withBlock) wrong += ::pread(file, block.data(), BLOCK_BYTES, BlockPosition(at)) != BLOCK_BYTES;
                wrong += ::pread(file, line, LINE_BYTES, LinePosition(at)) != LINE_BYTES;
            }
        });
    }
    ::close(file);
    if (wrong != 0) state.SkipWithError("a read fell short");
    state.counters["read_seconds"] =
        benchmark::Counter(static_cast<double>(picked.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_RawRandomRead(benchmark::State& state) {
    RandomReads(state, false);
}

void BM_RawRandomBlockAndLineRead(benchmark::State& state) {
    RandomReads(state, true);
}

// The page Klova paints: 320 x 640 pixels, 40 rows of the system font's 16-pixel cells.
constexpr int PAGE_WIDTH = 320;
constexpr int ROW_HEIGHT = 16;
constexpr int PAGE_HEIGHT = ROW_HEIGHT * RunModeControl::PAGE_ROWS;
constexpr COLORREF INK = RGB(0, 0, 0);

// Stores the ink of one row's glyphs, those that start inside the page.
void StoreRowInk(const platform::gdi::RenderedFont& font, const char* text, std::size_t length, int rowTop,
                 COLORREF* pixels) {
    const int baseline = rowTop + font.metrics.tmAscent;
    int pen = 0;
    for (std::size_t at = 0; at < length && pen < PAGE_WIDTH; ++at) {
        const platform::gdi::Glyph& glyph = font.GlyphOf(text[at]);
        const int left = pen + glyph.left;
        const int top = baseline - glyph.top;
        for (const platform::gdi::InkPixel ink : glyph.ink) {
            const int x = left + ink.column;
            if (x < PAGE_WIDTH) pixels[static_cast<std::size_t>(top + ink.row) * PAGE_WIDTH + x] = INK;
        }
        pen += glyph.advance;
    }
}

// The middle page's pixels set to white with memset, then its glyphs' ink stored from their masks.
void BM_RawPagePaint(benchmark::State& state) {
    const std::string file = std::string(platform::gdi::DEJAVU_DIRECTORY) + "DejaVuSans.ttf";
    const platform::gdi::RenderedFont* font =
        platform::gdi::LoadFont(file, platform::gdi::EmSizeForCellHeight(file, ROW_HEIGHT), false);
    if (font == nullptr) {
        state.SkipWithError("the system font could not be loaded");
        return;
    }
    std::vector<COLORREF> pixels(static_cast<std::size_t>(PAGE_WIDTH) * PAGE_HEIGHT);
    std::vector<SampleText> rows;
    for (int row = 0; row < RunModeControl::PAGE_ROWS; ++row) rows.emplace_back(state.range(0) / 2 + row);
    for (auto _ : state) {
        TimeIteration(state, [&] {
            std::memset(pixels.data(), 0xFF, pixels.size() * sizeof(COLORREF));
            for (int row = 0; row < RunModeControl::PAGE_ROWS; ++row) {
                StoreRowInk(*font, rows[row].Text(), rows[row].Length(), row * ROW_HEIGHT, pixels.data());
            }
        });
        benchmark::DoNotOptimize(pixels.data());
    }
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Apply(AtEveryListSize)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_RawSequentialWrite)->Apply(Sizes)->Iterations(3);
BENCHMARK(BM_RawMemcpy)->Apply(Sizes)->Iterations(3);
BENCHMARK(BM_RawRandomRead)->Apply(Sizes);
BENCHMARK(BM_RawRandomBlockAndLineRead)->Apply(Sizes);
BENCHMARK(BM_RawPagePaint)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
