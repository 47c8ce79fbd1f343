// The floor of every in-memory list: the lines as a std::vector<std::string>,
// grown one push at a time, and read back by copying a line out.
#include <cstring>
#include <string>
#include <vector>

#include "peer_kit.h"
#include "sample_text.h"

int main(int argc, char** argv) {
    const long lines = peer::LinesArgument(argc, argv, 1);
    std::vector<std::string> list;
    peer::Report("base_kib", peer::PeakResidentKiB());

    SampleText text;
    peer::Stopwatch fill;
    for (long line = 0; line < lines; ++line, text.Next()) {
        list.emplace_back(text.Text(), text.Length());
    }
    peer::Report("fill_s", fill.Seconds());

    const std::vector<long> picked = peer::RandomLines(lines);
    char copy[SampleText::LENGTH + 1];
    std::size_t copied = 0;
    peer::Stopwatch reads;
    for (long line : picked) {
        const std::string& found = list[static_cast<std::size_t>(line)];
        std::memcpy(copy, found.data(), found.size() + 1);
        copied += static_cast<std::size_t>(copy[found.size() / 2]);
    }
    peer::Report("read_us", reads.Seconds() * 1e6 / peer::RANDOM_READS);
    peer::Report("read_sink", static_cast<double>(copied % 7));
    peer::ReportText("middle_text", list[static_cast<std::size_t>(lines / 2)]);
    peer::Report("peak_kib", peer::PeakResidentKiB());
}
