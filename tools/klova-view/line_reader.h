// Reads the lines of the input files one after the other (or of standard
// input), without blocking, so that a window can keep working while a slow
// pipe trickles in.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace view {

class LineReader {
public:
    enum class Result {
        Line,      // line() holds the next line, without its line feed (or CR LF)
        TooLong,   // a line longer than the limit was passed over
        NotReady,  // nothing to read just now
        End,       // every input is read, or one failed (error() says why)
    };

    // Opens every file ("-" is standard input; none at all means standard
    // input). Empty, with the reason in error, when one cannot be opened.
    static std::optional<LineReader> Open(const std::vector<std::string>& files, std::size_t maxLineBytes,
                                          std::string& error);
    LineReader(LineReader&&) noexcept;
    LineReader& operator=(LineReader&&) = delete;
    LineReader(const LineReader&) = delete;
    ~LineReader();

    Result Next();
    std::string_view line() const { return line_; }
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

    LineReader(std::vector<Input> inputs, std::optional<long long> totalBytes, std::size_t maxLineBytes);
    // Reads more of the current input into the buffer: false when nothing is
    // ready; at its end the next input becomes current.
    bool Fill(bool& endOfInput);
    void CloseInputs();

    std::vector<Input> inputs_;
    std::size_t current_ = 0;
    std::optional<long long> totalBytes_;
    std::size_t maxLineBytes_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;  // unread bytes are [begin_, end_)
    std::size_t end_ = 0;
    bool skippingLongLine_ = false;
    long long bytesRead_ = 0;
    std::string_view line_;
    std::string error_;
};

}  // namespace view
