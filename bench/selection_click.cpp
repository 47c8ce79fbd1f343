// A plain click in Extended mode on a control of 5,000,000 lines: the click
// clears the selection of every block before it selects the clicked line, so
// each one pages all 1000 blocks through the buffer: at best one read and one
// write of each block. Time per click, and the list-file calls of one click.
#include <benchmark/benchmark.h>

#include <cstring>

#include "driver/counting_file_system.h"
#include "driver/klova_form.h"
#include "host/control_procedure.h"
#include "selection/selection_modes.h"
#include "shared_form.h"
#include "store/control_record.h"
#include "store/lines.h"

namespace {

constexpr INT16 ROW_HEIGHT = 16;
constexpr LONG VISIBLE_ROWS = 10;
constexpr char SAMPLE_LINE[] = "line 0000000 some sample text of about forty bytes";
constexpr std::size_t NUMBER_AT = 5;
constexpr std::size_t NUMBER_DIGITS = 7;

void NumberLine(char* text, LONG index) {
    for (std::size_t digit = NUMBER_DIGITS; digit > 0; --digit) {
        text[NUMBER_AT + digit - 1] = static_cast<char>('0' + index % 10);
        index /= 10;
    }
}

LPARAM RowPoint(LONG row) {
    return static_cast<LPARAM>(MAKELONG(20, static_cast<WORD>(row * ROW_HEIGHT + 8)));
}

void BM_PlainClickInExtendedMode(benchmark::State& state) {
    bench::ReleaseSharedForm();  // one platform at a time
    driver::KlovaForm klova(false, 480, 360);
    driver::CountingFileSystem files;  // after the form: its platform installs the list file's calls
    const HCTL control = klova.Create(MODE_RUN, "", {10, 10, 200, 162}).control;
    const HWND window = klova.Window(control);
    DerefControlRecord(control)->MultiSelect = MULTISELECT_EXTENDED;
    char text[sizeof SAMPLE_LINE];
    std::memcpy(text, SAMPLE_LINE, sizeof text);
    for (LONG index = 0; index < MAX_LINES; ++index) {
        NumberLine(text, index);
        if (AppendLine(ControlRef(window, control), text) != 0) {
            state.SkipWithError("a line was refused");
            return;
        }
    }
    KLOVACTLPROC(control, window, WM_PAINT, 0, 0);
    files.Restart();

    LONG row = 0;
    for (auto _ : state) {
        KLOVACTLPROC(control, window, WM_LBUTTONDOWN, MK_LBUTTON, RowPoint(row));
        KLOVACTLPROC(control, window, WM_LBUTTONUP, 0, RowPoint(row));
        row = (row + 1) % VISIBLE_ROWS;
    }

    const auto clicks = static_cast<double>(state.iterations());
    // Reads include the paint's one text read per visible row.
    state.counters["reads_per_click"] =
        static_cast<double>(files.calls[driver::CountingFileSystem::Call::Read]) / clicks;
    state.counters["writes_per_click"] =
        static_cast<double>(files.calls[driver::CountingFileSystem::Call::Write]) / clicks;
    if (DerefControlRecord(control)->ListIndex != (row + VISIBLE_ROWS - 1) % VISIBLE_ROWS) {
        state.SkipWithError("the click did not move the caret");
    }
}

BENCHMARK(BM_PlainClickInExtendedMode)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
