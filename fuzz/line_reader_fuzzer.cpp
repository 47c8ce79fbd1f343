// The input lines' target: any bytes, split into one to three files, read
// back by the tools' reader (common::InputLines, through pipes written in
// chunks or regular files), each line handed to the tools' policy
// (common::LineIntake) on a model list, and the first file loaded by the
// script runner's load into a control. Each must give back the lines, the
// refusals and the notice that the model below expects, in order.
//
// Input: limit byte (below 0xF0 the limit in bytes, else the control's
// 32,767), flags byte (bits 0-1 the number of files less one, taken modulo 3;
// bit 2 regular files instead of pipes; bit 3 a reader that waits rather than
// polls; bits 4-6, when not 0, the model list refuses every line after it
// holds that many less one, with "List Is Full", or with "Unable to Write
// List File" when bit 7 is set), repeat byte, chunk byte, two split bytes,
// then the body. The body's first byte is repeated at its middle: as often as
// the repeat byte says below 0xF0, else 128 KiB times the repeat byte less
// 0xEF, which makes lines of megabytes now and then. The files are the body
// cut at the two split bytes' fractions of it.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/input_lines.h"
#include "common/line_intake.h"
#include "host/errors.h"
#include "list_file_directory.h"
#include "script/script_output.h"
#include "script/script_runner.h"
#include "store/lines.h"

using namespace klova;

namespace {

constexpr std::uint8_t LONG_REPEAT = 0xF0;
constexpr std::size_t LONG_REPEAT_SCALE = 128 << 10;
constexpr std::size_t CHUNK_SCALE = 61;
// The load's check reads every line back through the script: kept to lists that do so quickly.
constexpr std::size_t MOST_LOADED_LINES = 3000;
const std::string TOO_LONG = "Line Too Long";

struct Input {
    std::size_t limit = MAX_LINE_BYTES;
    bool regularFiles = false;
    bool waiting = false;
    // The model list refuses every line once it holds this many.
    std::optional<long> fullAt;
    WORD fullCode = ERR_LIST_FULL;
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
    input.waiting = (byte(1) & 8) != 0;
    if (const long full = (byte(1) >> 4) & 7; full != 0) input.fullAt = full - 1;
    input.fullCode = (byte(1) & 0x80) != 0 ? ERR_WRITE_LIST_FILE : ERR_LIST_FULL;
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

// The lines of one file: split at each line feed, each with whether a line
// feed ended it; the last one need not end with one, and a file ends its
// last line (lines never run on into the next file). Bytes are kept as they
// are, NULs and lone CRs among them.
struct RawLine {
    std::string text;
    bool fed;
};

std::vector<RawLine> RawLines(const std::string& file) {
    std::vector<RawLine> lines;
    for (std::size_t from = 0; from < file.size();) {
        std::size_t feed = file.find('\n', from);
        const bool fed = feed != std::string::npos;
        if (!fed) feed = file.size();
        lines.push_back({file.substr(from, feed - from), fed});
        from = feed + 1;
    }
    return lines;
}

// A line as the reader hands it on: written with CR LF it loses its CR, one
// CR only (a CR at a file's very end, with no line feed after it, stays);
// one longer than the limit is handed as its first limit + 1 bytes.
std::string Handed(RawLine line, std::size_t limit) {
    if (line.fed && !line.text.empty() && line.text.back() == '\r') line.text.pop_back();
    line.text.resize(std::min(line.text.size(), limit + 1));
    return std::move(line.text);
}

std::vector<std::string> ExpectedLines(const std::vector<std::string>& files, std::size_t limit) {
    std::vector<std::string> expected;
    for (const std::string& file : files)
        for (RawLine& line : RawLines(file)) expected.push_back(Handed(std::move(line), limit));
    return expected;
}

std::string Describe(const std::vector<std::string>& lines, std::size_t at) {
    return at < lines.size() ? "the line " + script::QuoteText(lines[at]) : "the end";
}

std::string Grouped(std::size_t number) {
    std::string digits = std::to_string(number);
    for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
    return digits;
}

std::string RefusalText(INT16 code) {
    switch (static_cast<WORD>(code)) {
        case ERR_LINE_TOO_LONG:
            return TOO_LONG;
        case ERR_LIST_FULL:
            return "List Is Full";
        default:
            return "Unable to Write List File";
    }
}

// What the policy makes of the lines handed on: the lines a list that takes
// at most limit bytes a line (and, with fullAt, no more lines once it holds
// that many) holds, and the notice. A line with a NUL is not handed to the
// list; one it refuses as too long is counted and the next go on; once it
// refuses the list, every later line is counted with that refusal.
struct Outcome {
    std::vector<std::string> held;
    std::string notice;
};

Outcome ExpectedOutcome(const std::vector<std::string>& lines, std::size_t limit, std::optional<long> fullAt,
                        WORD fullCode) {
    Outcome outcome;
    std::vector<std::pair<std::string, std::size_t>> reasons;
    std::size_t refused = 0;
    std::string ended;
    auto refuse = [&](const std::string& reason) {
        ++refused;
        auto known = std::find_if(reasons.begin(), reasons.end(), [&](const auto& r) { return r.first == reason; });
        if (known == reasons.end())
            reasons.emplace_back(reason, 1);
        else
            ++known->second;
    };
    for (const std::string& line : lines) {
        if (!ended.empty())
            refuse(ended);
        else if (line.find('\0') != std::string::npos)
            refuse(common::NUL_BYTE_REASON);
        else if (fullAt && static_cast<long>(outcome.held.size()) >= *fullAt)
            refuse(ended = RefusalText(static_cast<INT16>(fullCode)));
        else if (line.size() > limit)
            refuse(TOO_LONG);
        else
            outcome.held.push_back(line);
    }
    if (refused == 0) return outcome;
    outcome.notice = Grouped(refused) + (refused == 1 ? " line" : " lines") + " not loaded: ";
    for (std::size_t i = 0; i < reasons.size(); ++i)
        outcome.notice += reasons.size() == 1
                              ? reasons[i].first
                              : (i > 0 ? ", " : "") + reasons[i].first + " (" + Grouped(reasons[i].second) + ")";
    return outcome;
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

void CheckInputLines(const Input& input) {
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
    std::optional<common::InputLines> reader = common::InputLines::Open(names, input.limit, error);
    for (int fd : readEnds) ::close(fd);  // the reader holds its own
    if (!reader) fuzz::Broken("the reader does not open its inputs: " + error);
    if (input.waiting) reader->WaitForInput();

    // The model list: what the intake hands it, and its answers.
    std::vector<std::string> held;
    common::LineIntake intake(
        [&](std::string_view line) -> INT16 {
            if (input.fullAt && static_cast<long>(held.size()) >= *input.fullAt)
                return static_cast<INT16>(input.fullCode);
            if (line.size() > input.limit) return static_cast<INT16>(ERR_LINE_TOO_LONG);
            held.emplace_back(line);
            return 0;
        },
        RefusalText);
    const std::vector<std::string> expected = ExpectedLines(input.files, input.limit);
    std::vector<std::string> got;
    for (;;) {
        const common::InputLines::Result result = reader->Next();
        if (result == common::InputLines::Result::NotReady) {
            if (input.waiting) fuzz::Broken("a waiting reader answered not ready");
            std::this_thread::yield();
            continue;
        }
        if (result == common::InputLines::Result::End) break;
        got.emplace_back(reader->line());
        intake.Take(reader->line());
        const std::size_t at = got.size() - 1;
        if (at >= expected.size() || got[at] != expected[at])
            fuzz::Broken("the reader gave, as line " + std::to_string(at) + ", " + Describe(got, at) + " instead of " +
                         Describe(expected, at));
    }
    if (got.size() != expected.size())
        fuzz::Broken("the reader ended after " + std::to_string(got.size()) + " of " + std::to_string(expected.size()) +
                     " lines");
    if (!reader->error().empty()) fuzz::Broken("the reader failed: " + reader->error());
    if (reader->BytesRead() != total) fuzz::Broken("the reader counted the bytes wrong");
    if (input.regularFiles && reader->TotalBytes() != total) fuzz::Broken("the reader sized its files wrong");
    const Outcome outcome = ExpectedOutcome(expected, input.limit, input.fullAt, input.fullCode);
    if (held != outcome.held) fuzz::Broken("the intake handed the list other lines than the policy says");
    if (intake.Added() != static_cast<long>(held.size()) || intake.Complete() != outcome.notice.empty())
        fuzz::Broken("the intake counted the lines wrong");
    if (intake.Notice() != outcome.notice)
        fuzz::Broken("the intake's notice is " + script::QuoteText(intake.Notice()) + " instead of " +
                     script::QuoteText(outcome.notice));
    reader.reset();
    for (std::thread& writer : writers) writer.join();
    for (const std::string& name : names)
        if (input.regularFiles) ::unlink(name.c_str());
}

// The script's load of a file into a control, which refuses lines longer
// than 32,767 bytes and here is never full: the answer counts the lines not
// loaded and says why, and the list holds the others in order.
std::string ExpectedLoadTranscript(const std::string& file) {
    const Outcome outcome = ExpectedOutcome(ExpectedLines({file}, MAX_LINE_BYTES), MAX_LINE_BYTES, std::nullopt, 0);
    std::string transcript = "create Klova1 = 0\nload = " + std::to_string(outcome.held.size()) +
                             (outcome.notice.empty() ? "" : ", " + outcome.notice) + "\n";
    for (std::size_t i = 0; i < outcome.held.size(); ++i)
        transcript += "line " + std::to_string(i) + " = " + script::QuoteText(outcome.held[i]) + "\n";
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
    CheckInputLines(input);
    CheckScriptLoad(input.files.front());
    fuzz::ExpectNoListFiles();
    return 0;
}
