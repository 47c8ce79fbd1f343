// The line readers' target: any bytes, split into one to three files, read
// back by the viewer's reader (through pipes written in chunks, or regular
// files) and by the script runner's load. Each must give back the lines that
// the model below expects, every one of them, in order.
//
// Input: limit byte (below 0xF0 the limit in bytes, else the viewer's own
// 32,767), flags byte (bits 0-1 the number of files less one, taken modulo 3;
// bit 2 regular files instead of pipes), repeat byte, chunk byte, two split
// bytes, then the body. The body's first byte is repeated at its middle: as
// often as the repeat byte says below 0xF0, else 128 KiB times the repeat
// byte less 0xEF, which makes lines of megabytes now and then. The files are
// the body cut at the two split bytes' fractions of it.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "klova-view/line_reader.h"
#include "list_file_directory.h"
#include "script/script_output.h"
#include "script/script_runner.h"
#include "store/lines.h"

namespace {

constexpr std::uint8_t LONG_REPEAT = 0xF0;
constexpr std::size_t LONG_REPEAT_SCALE = 128 << 10;
constexpr std::size_t CHUNK_SCALE = 61;
// The load's check reads every line back through the script: kept to lists that do so quickly.
constexpr std::size_t MOST_LOADED_LINES = 3000;

struct Input {
    std::size_t limit = MAX_LINE_BYTES;
    bool regularFiles = false;
    std::size_t chunk = 1;
    std::vector<std::string> files;
};

Input Decode(const std::uint8_t* data, std::size_t size) {
    auto byte = [&](std::size_t i) { return i < size ? data[i] : std::uint8_t{0}; };
    constexpr std::size_t HEADER = 6;
    Input input;
    input.limit = byte(0) < 0xF0 ? byte(0) : MAX_LINE_BYTES;
    const std::size_t files = 1 + (byte(1) & 3) % 3;
    input.regularFiles = (byte(1) & 4) != 0;
    const std::size_t repeat = byte(2) < LONG_REPEAT ? byte(2) : LONG_REPEAT_SCALE * (byte(2) - LONG_REPEAT + 1);
    std::string body(reinterpret_cast<const char*>(data) + std::min(size, HEADER), size - std::min(size, HEADER));
    if (!body.empty()) body.insert(body.size() / 2, repeat, body[0]);
    // Small chunks for small inputs; megabytes in a few hundred writes.
    input.chunk = std::max<std::size_t>(1 + byte(3) * CHUNK_SCALE, body.size() / 256);
    std::size_t cuts[] = {body.size() * byte(4) / 256, body.size() * byte(5) / 256};
    std::sort(std::begin(cuts), std::end(cuts));
    std::size_t from = 0;
    for (std::size_t i = 0; i + 1 < files; ++i) {
        input.files.push_back(body.substr(from, cuts[i] - from));
        from = cuts[i];
    }
    input.files.push_back(body.substr(from));
    return input;
}

// The lines of one file: split at each line feed; the last one need not end
// with one, and a file ends its last line (lines never run on into the next
// file). Bytes are kept as they are, NULs and lone CRs among them.
std::vector<std::string> RawLines(const std::string& file) {
    std::vector<std::string> lines;
    for (std::size_t from = 0; from < file.size();) {
        std::size_t feed = file.find('\n', from);
        if (feed == std::string::npos) feed = file.size();
        lines.push_back(file.substr(from, feed - from));
        from = feed + 1;
    }
    return lines;
}

// A line written with CR LF loses its CR, one CR only; a last line without a
// line feed loses a CR at its end too.
std::string WithoutCarriageReturn(std::string line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

// The viewer's reader: a line longer than the limit (its CR counted) is
// passed over as too long, in its place; every other is given back.
struct ViewerLine {
    bool tooLong;
    std::string text;
    bool operator==(const ViewerLine&) const = default;
};

std::vector<ViewerLine> ExpectedViewerLines(const Input& input) {
    std::vector<ViewerLine> expected;
    for (const std::string& file : input.files)
        for (std::string& line : RawLines(file))
            expected.push_back(line.size() > input.limit ? ViewerLine{true, ""}
                                                          : ViewerLine{false, WithoutCarriageReturn(line)});
    return expected;
}

std::string Describe(const std::vector<ViewerLine>& lines, std::size_t at) {
    if (at >= lines.size()) return "the end";
    return lines[at].tooLong ? "a line too long" : "the line " + script::QuoteText(lines[at].text);
}

// Each file's bytes, chunk by chunk, into its pipe; a reader that went away ends the writing.
void WriteAll(int fd, std::string bytes, std::size_t chunk) {
    for (std::size_t at = 0; at < bytes.size();) {
        const ssize_t wrote = ::write(fd, bytes.data() + at, std::min(chunk, bytes.size() - at));
        if (wrote <= 0) break;
        at += static_cast<std::size_t>(wrote);
    }
    ::close(fd);
}

void CheckViewerReader(const Input& input) {
    std::vector<std::string> names;
    std::vector<int> readEnds;
    std::vector<std::thread> writers;
    long long total = 0;
    for (std::size_t i = 0; i < input.files.size(); ++i) {
        total += static_cast<long long>(input.files[i].size());
        if (input.regularFiles) {
            names.push_back(fuzz::ListFileDirectory() + "/input" + std::to_string(i));
            const int fd = ::open(names.back().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            WriteAll(fd, input.files[i], input.files[i].size() + 1);
            continue;
        }
        int ends[2];
        if (::pipe(ends) != 0) fuzz::Broken("no pipe");
        names.push_back("/dev/fd/" + std::to_string(ends[0]));
        readEnds.push_back(ends[0]);
        writers.emplace_back(WriteAll, ends[1], input.files[i], input.chunk);
    }
    std::string error;
    std::optional<view::LineReader> reader = view::LineReader::Open(names, input.limit, error);
    for (int fd : readEnds) ::close(fd);  // the reader holds its own
    if (!reader) fuzz::Broken("the reader does not open its inputs: " + error);

    const std::vector<ViewerLine> expected = ExpectedViewerLines(input);
    std::vector<ViewerLine> got;
    for (;;) {
        const view::LineReader::Result result = reader->Next();
        if (result == view::LineReader::Result::NotReady) {
            std::this_thread::yield();
            continue;
        }
        if (result == view::LineReader::Result::End) break;
        got.push_back(result == view::LineReader::Result::TooLong ? ViewerLine{true, ""}
                                                                  : ViewerLine{false, std::string(reader->line())});
        const std::size_t at = got.size() - 1;
        if (at >= expected.size() || got[at] != expected[at])
            fuzz::Broken("the viewer's reader gave, as line " + std::to_string(at) + ", " + Describe(got, at) +
                         " instead of " + Describe(expected, at));
    }
    if (got.size() != expected.size())
        fuzz::Broken("the viewer's reader ended after " + std::to_string(got.size()) + " of " +
                     std::to_string(expected.size()) + " lines");
    if (!reader->error().empty()) fuzz::Broken("the viewer's reader failed: " + reader->error());
    if (reader->BytesRead() != total) fuzz::Broken("the viewer's reader counted the bytes wrong");
    if (input.regularFiles && reader->TotalBytes() != total) fuzz::Broken("the viewer's reader sized its files wrong");
    reader.reset();
    for (std::thread& writer : writers) writer.join();
    for (const std::string& name : names)
        if (input.regularFiles) ::unlink(name.c_str());
}

// The script's load, as it stands: a line is handed to ADDLINE as a C
// string, so it holds what comes before its first NUL; the load stops at the
// first line the control refuses (longer than 32,767 bytes), and the list
// holds the lines before it. Only the first file is loaded.
std::string ExpectedLoadTranscript(const std::string& file) {
    std::vector<std::string> lines;
    for (const std::string& raw : RawLines(file)) {
        std::string text = WithoutCarriageReturn(raw);
        text.resize(std::min(text.size(), text.find('\0')));
        if (text.size() > MAX_LINE_BYTES) break;
        lines.push_back(text);
    }
    std::string transcript = "create Klova1 = 0\nload = " + std::to_string(lines.size()) + "\n";
    for (std::size_t i = 0; i < lines.size(); ++i)
        transcript += "line " + std::to_string(i) + " = " + script::QuoteText(lines[i]) + "\n";
    return transcript;
}

void CheckScriptLoad(const std::string& file) {
    const std::size_t lines = RawLines(file).size();
    if (lines > MOST_LOADED_LINES) return;
    const std::string path = fuzz::ListFileDirectory() + "/load";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    WriteAll(fd, file, file.size() + 1);
    const std::string expected = ExpectedLoadTranscript(file);
    std::string script = "create run\nload " + path + "\n";
    for (std::size_t i = 0; i < lines; ++i) script += "line " + std::to_string(i) + "\n";
    std::istringstream in(script);
    std::ostringstream out, err;
    script::RunScript(in, out, err, script::RunOptions{});
    ::unlink(path.c_str());
    // The line commands past the lines loaded end the run with an error, which is not compared.
    if (!out.str().starts_with(expected))
        fuzz::Broken("the script's load answered\n" + out.str() + "instead of\n" + expected);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::UseOwnListFileDirectory();
    // A reader that stops early leaves a writer of its pipe to fail, not to end the fuzzer.
    std::signal(SIGPIPE, SIG_IGN);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Input input = Decode(data, size);
    CheckViewerReader(input);
    CheckScriptLoad(input.files.front());
    fuzz::ExpectNoListFiles();
    return 0;
}
