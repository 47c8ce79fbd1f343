/*
 * Splits the inputs into lines through one shared buffer, without waiting for data. Open opens
 * every file up front; Next then looks for a line feed among the unread bytes and calls Fill for
 * more when there is none. A line is a view into that buffer, so it holds only until the following
 * call of Next. Bytes of an unfinished line stay buffered across NotReady, and a read error ends
 * the whole run, not just the current input.
 */
#include "line_reader.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace view {
namespace {

// The line limit must stay below this: a full buffer would make read ask for zero bytes, and its
// answer of 0 is taken as the end of the input.
constexpr std::size_t BUFFER_BYTES = 1 << 20;

// A line of a file written with CR LF line ends, as the other tools read it.
std::string_view WithoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

std::optional<LineReader> LineReader::Open(const std::vector<std::string>& files, std::size_t maxLineBytes,
                                           std::string& error) {
    std::vector<Input> inputs;
    // Inputs opened before the one that failed belong to no LineReader yet, so they are closed
    // here; standard input is left open.
    auto closeAll = [&inputs] {
        for (const Input& input : inputs)
            if (input.owned) ::close(input.fd);
    };
    const std::vector<std::string> names = files.empty() ? std::vector<std::string>{"-"} : files;
    std::optional<long long> total = 0;
    for (const std::string& name : names) {
        const bool standardInput = name == "-";
        const int fd = standardInput ? STDIN_FILENO : ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            error = "cannot open " + name + ": " + std::strerror(errno);
            closeAll();
            return std::nullopt;
        }
        inputs.push_back({fd, standardInput ? "standard input" : name, !standardInput});
        struct stat status {};
        // One pipe or terminal among the inputs drops the total for good, since a sum over the
        // others would be too small.
        if (total && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode))
            *total += status.st_size;
        else
            total.reset();
    }
    return LineReader(std::move(inputs), total, maxLineBytes);
}

LineReader::LineReader(std::vector<Input> inputs, std::optional<long long> totalBytes, std::size_t maxLineBytes)
    : inputs_(std::move(inputs)), totalBytes_(totalBytes), maxLineBytes_(maxLineBytes), buffer_(BUFFER_BYTES) {}

LineReader::LineReader(LineReader&& other) noexcept
    : inputs_(std::move(other.inputs_)),
      current_(other.current_),
      totalBytes_(other.totalBytes_),
      maxLineBytes_(other.maxLineBytes_),
      buffer_(std::move(other.buffer_)),
      begin_(other.begin_),
      end_(other.end_),
      skippingLongLine_(other.skippingLongLine_),
      bytesRead_(other.bytesRead_),
      error_(std::move(other.error_)) {
    // The descriptors now belong to the new object; the old one's destructor must find none to
    // close.
    other.inputs_.clear();
}

LineReader::~LineReader() {
    CloseInputs();
}

void LineReader::CloseInputs() {
    for (const Input& input : inputs_)
        if (input.owned) ::close(input.fd);
    inputs_.clear();
}

LineReader::Result LineReader::Next() {
    for (;;) {
        const char* start = buffer_.data() + begin_;
        const auto* feed = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
        if (feed != nullptr) {
            const std::size_t length = static_cast<std::size_t>(feed - start);
            begin_ += length + 1;
            // When skipping, this feed ends a line whose start was already dropped, so even a
            // short tail is TooLong, and the line is reported once.
            if (skippingLongLine_ || length > maxLineBytes_) {
                skippingLongLine_ = false;
                return Result::TooLong;
            }
            line_ = WithoutCarriageReturn(std::string_view(start, length));
            return Result::Line;
        }
        if (end_ - begin_ > maxLineBytes_) {
            // No line feed within the limit: what is buffered belongs to a line too long to keep.
            skippingLongLine_ = true;
            begin_ = end_ = 0;
        }
        bool endOfInput = false;
        if (!Fill(endOfInput)) return Result::NotReady;
        if (!endOfInput) continue;
        // The last line of an input need not end with a line feed.
        const std::size_t rest = end_ - begin_;
        // Dropped bytes count as a rest too, so a too long last line without a line feed is still
        // reported.
        const bool hadRest = rest > 0 || skippingLongLine_;
        const bool tooLong = skippingLongLine_;
        line_ = WithoutCarriageReturn(std::string_view(buffer_.data() + begin_, rest));
        begin_ = end_ = 0;
        skippingLongLine_ = false;
        // Moving on before returning lets the next call start on the next input; a last line never
        // joins the first line of the following file.
        ++current_;
        if (hadRest) return tooLong ? Result::TooLong : Result::Line;
        if (current_ >= inputs_.size() || !error_.empty()) return Result::End;
    }
}

bool LineReader::Fill(bool& endOfInput) {
    if (current_ >= inputs_.size() || !error_.empty()) {
        endOfInput = true;
        return true;
    }
    const Input& input = inputs_[current_];
    pollfd ready{input.fd, POLLIN, 0};
    // A timeout of zero only asks whether there is something to read.
    if (::poll(&ready, 1, 0) == 0) return false;
    // Moves the unfinished line to the front so that the read below has the room behind it.
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    const ssize_t got = ::read(input.fd, buffer_.data() + end_, buffer_.size() - end_);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) return false;
    if (got < 0) {
        error_ = "cannot read " + input.name + ": " + std::strerror(errno);
        // Ending the input here lets Next give out what was buffered first; the call after that
        // returns End.
        endOfInput = true;
        return true;
    }
    end_ += static_cast<std::size_t>(got);
    bytesRead_ += got;
    endOfInput = got == 0;
    return true;
}

}  // namespace view
