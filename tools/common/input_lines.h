// Reads the lines of input files one after the other (or of standard input)
// for every tool that loads a list: a line ends at a line feed, and a CR
// just before it is part of the line end, not of the line. It can read
// without blocking, so that a window keeps working while a slow pipe
// trickles in.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

class InputLines {
public:
    enum class Result {
        Line,      // line() holds the next line, without its line end
        NotReady,  // nothing to read just now, or a signal came while waiting
        End,       // every input is read, or one failed (error() says why)
    };

    // Opens every file ("-" is standard input; none at all means standard
    // input). Empty, with the reason in error ("cannot read DIR: Is a
    // directory"), when one cannot be opened or is a folder. A line longer
    // than keepBytes is handed on as its first keepBytes + 1 bytes: enough to
    // be told too long by whoever takes it, without holding it whole.
    static std::optional<InputLines> Open(const std::vector<std::string>& files, std::size_t keepBytes,
                                          std::string& error);
    InputLines(InputLines&&) noexcept;
    InputLines& operator=(InputLines&&) = delete;
    InputLines(const InputLines&) = delete;
    ~InputLines();

    // Waiting: Next blocks until there is a line, the end or a signal.
    void WaitForInput() { waiting_ = true; }
    // Following: the last input has no end; at what is its end for now Next
    // answers NotReady, holding back a last line without its line feed, and
    // reads on once more is written to it.
    void Follow() { following_ = true; }
    // Every line written so far is read: the last NotReady came at the end
    // of the input followed.
    bool CaughtUp() const { return caughtUp_; }
    Result Next();
    std::string_view line() const { return line_; }
    // Where the line handed last is in the inputs, counted over them one
    // after the other: its first byte, and its length without its line end
    // (a long one's whole length, not its head's).
    long long LineStart() const { return lineStart_; }
    long long LineBytes() const { return lineBytes_; }
    // Reads the inputs' bytes again, from their files: false for bytes of
    // standard input, or that cannot all be read.
    bool ReadAt(long long position, std::size_t count, std::string& out) const;
    const std::string& error() const { return error_; }

    // The bytes of all inputs together, when all are regular files.
    std::optional<long long> TotalBytes() const { return totalBytes_; }
    long long BytesRead() const { return bytesRead_; }

private:
    struct Input {
        int fd;
        std::string name;
        bool owned;  // opened here, closed here
    };

    InputLines(std::vector<Input> inputs, std::optional<long long> totalBytes, std::size_t keepBytes);
    // Reads more of the current input into the buffer: false when nothing is
    // ready; at its end the next input becomes current.
    bool Fill(bool& endOfInput);
    // The line in [start, start + length) as handed on: without the CR of a
    // CR LF end (fed: a line feed ended it), a long one as its head.
    std::string_view Handed(const char* start, std::size_t length, bool fed);
    // The line handed next ends before end: where it is, without the CR of
    // a CR LF end.
    void NoteLine(long long start, long long end, bool endsWithCr);
    // The long line's head, kept until the next line is read.
    std::string_view HandHead();
    void CloseInputs();

    std::vector<Input> inputs_;
    std::size_t current_ = 0;
    std::optional<long long> totalBytes_;
    std::size_t keepBytes_;
    bool waiting_ = false;
    bool following_ = false;
    bool caughtUp_ = false;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;  // unread bytes are [begin_, end_)
    std::size_t end_ = 0;
    // The head of a line too long for the buffer's limit, whose rest is passed over up to its line feed.
    std::optional<std::string> longHead_;
    std::string handedHead_;
    long long bytesRead_ = 0;
    std::vector<long long> starts_{0};  // each input's first byte, as far as they are read
    long long longStart_ = 0;           // where the long line began
    long long lineStart_ = 0;
    long long lineBytes_ = 0;
    std::string_view line_;
    std::string error_;
};

}  // namespace common
