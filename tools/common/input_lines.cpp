/*
 * Cuts the bytes of several inputs into lines through one buffer. Open collects the descriptors,
 * then Next looks for a line feed among the unread bytes and calls Fill when there is none.
 * bytesRead_ counts over all inputs; the places of lines and the entries of starts_ come from it,
 * and ReadAt uses those entries to find a byte's file again. A line handed on is a view into the
 * buffer or into handedHead_, so it holds only until Next is called again.
 */
#include "common/input_lines.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/input_files.h"

namespace common {
namespace {

// keepBytes + 1 must stay below this. Otherwise an unfinished line could fill the buffer, and a
// read with no room left answers 0, which passes for the end of the input.
constexpr std::size_t BUFFER_BYTES = 1 << 20;

}  // namespace

std::optional<InputLines> InputLines::Open(const std::vector<std::string>& files, std::size_t keepBytes,
                                           std::string& error) {
    std::vector<Input> inputs;
    auto refuse = [&inputs, &error](const std::string& name, int why) {
        error = "cannot read " + name + ": " + std::strerror(why);
        for (const Input& input : inputs)
            if (input.owned) ::close(input.fd);
        return std::nullopt;
    };
    const std::vector<std::string> names = files.empty() ? std::vector<std::string>{"-"} : files;
    std::optional<long long> total = 0;
    for (const std::string& name : names) {
        const bool standardInput = name == "-";
        const int fd = standardInput ? STDIN_FILENO : OpenInputFile(name);
        if (fd < 0) return refuse(name, errno);
        // Listed before the checks below, so that refuse also closes this descriptor when it turns
        // out to be a folder.
        inputs.push_back({fd, standardInput ? "standard input" : name, !standardInput});
        struct stat status {};
        const bool known = ::fstat(fd, &status) == 0;
        // A folder opens, and would only fail at the first read.
        if (known && S_ISDIR(status.st_mode)) return refuse(name, EISDIR);
        if (known && S_ISFIFO(status.st_mode)) WidenPipe(fd, static_cast<int>(BUFFER_BYTES));
        // Once lost, the total stays lost: files of 100 and 50 bytes give 150, but with a pipe
        // between them there is none.
        if (total && known && S_ISREG(status.st_mode))
            *total += status.st_size;
        else
            total.reset();
    }
    return InputLines(std::move(inputs), total, keepBytes);
}

InputLines::InputLines(std::vector<Input> inputs, std::optional<long long> totalBytes, std::size_t keepBytes)
    : inputs_(std::move(inputs)), totalBytes_(totalBytes), keepBytes_(keepBytes), buffer_(BUFFER_BYTES) {}

// line_ starts out empty here, because a view of a short handedHead_ could point into the old
// object.
InputLines::InputLines(InputLines&& other) noexcept
    : inputs_(std::move(other.inputs_)),
      current_(other.current_),
      totalBytes_(other.totalBytes_),
      keepBytes_(other.keepBytes_),
      waiting_(other.waiting_),
      following_(other.following_),
      caughtUp_(other.caughtUp_),
      buffer_(std::move(other.buffer_)),
      begin_(other.begin_),
      end_(other.end_),
      longHead_(std::move(other.longHead_)),
      handedHead_(std::move(other.handedHead_)),
      bytesRead_(other.bytesRead_),
      starts_(std::move(other.starts_)),
      longStart_(other.longStart_),
      lineStart_(other.lineStart_),
      lineBytes_(other.lineBytes_),
      error_(std::move(other.error_)) {
    other.inputs_.clear();
}

InputLines::~InputLines() {
    CloseInputs();
}

void InputLines::CloseInputs() {
    for (const Input& input : inputs_)
        if (input.owned) ::close(input.fd);
    inputs_.clear();
}

std::string_view InputLines::Handed(const char* start, std::size_t length, bool fed) {
    std::string_view line(start, length);
    if (fed && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line.substr(0, keepBytes_ + 1);
}

// Moves the head out so that longHead_ is free for the next line while the view handed on stays
// valid.
std::string_view InputLines::HandHead() {
    handedHead_ = std::move(*longHead_);
    longHead_.reset();
    return handedHead_;
}

InputLines::Result InputLines::Next() {
    caughtUp_ = false;
    for (;;) {
        const char* start = buffer_.data() + begin_;
        // With 100 bytes read and end_ at 40, the buffer begins at byte 60 of the inputs.
        const long long base = bytesRead_ - static_cast<long long>(end_);  // where the buffer's first byte is
        const auto* feed = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
        if (feed != nullptr) {
            const std::size_t length = static_cast<std::size_t>(feed - start);
            // Must come before HandHead, which empties longHead_: NoteLine needs it to tell that
            // the line began at longStart_.
            NoteLine(base + static_cast<long long>(begin_), base + (feed - buffer_.data()),
                     feed > start && feed[-1] == '\r');
            begin_ += length + 1;
            line_ = longHead_ ? HandHead() : Handed(start, length, true);
            return Result::Line;
        }
        // No line feed, and more than the longest line and its CR: keep the
        // head of the line and pass over the rest.
        if (!longHead_ && end_ - begin_ > keepBytes_ + 1) {
            longHead_.emplace(start, keepBytes_ + 1);
            longStart_ = base + static_cast<long long>(begin_);
        }
        if (longHead_) begin_ = end_ = 0;
        bool endOfInput = false;
        if (!Fill(endOfInput)) return Result::NotReady;
        if (!endOfInput) continue;
        if (following_ && current_ + 1 == inputs_.size() && error_.empty()) {
            caughtUp_ = true;
            return Result::NotReady;
        }
        // The last line of an input need not end with a line feed.
        const std::size_t rest = end_ - begin_;
        // A long line may have left nothing in the buffer, yet its head is still to be handed on.
        const bool hadRest = rest > 0 || longHead_;
        // A CR at the very end, with no line feed after it, stays in the line.
        if (hadRest) NoteLine(bytesRead_ - static_cast<long long>(end_ - begin_), bytesRead_, false);
        begin_ = end_ = 0;
        ++current_;
        // After the last input this adds the end of them all, so ReadAt finds no input for a
        // position there.
        starts_.push_back(bytesRead_);
        if (hadRest) {
            // The rest lies at the buffer's start, as Fill moved it there before the read that met
            // the end.
            line_ = longHead_ ? HandHead() : Handed(buffer_.data(), rest, false);
            return Result::Line;
        }
        if (current_ >= inputs_.size() || !error_.empty()) return Result::End;
    }
}

void InputLines::NoteLine(long long start, long long end, bool endsWithCr) {
    lineStart_ = longHead_ ? longStart_ : start;
    lineBytes_ = end - lineStart_ - (endsWithCr ? 1 : 0);
}

bool InputLines::ReadAt(long long position, std::size_t count, std::string& out) const {
    // Takes the last input starting at or before the position. With starts 0, 100, 100 and 150,
    // byte 100 belongs to the third input, since the second is empty.
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), position);
    const auto input = static_cast<std::size_t>(after - starts_.begin()) - 1;
    if (input >= inputs_.size() || !inputs_[input].owned) return false;
    out.resize(count);
    return ReadInputFileAt(inputs_[input].name, position - starts_[input], out.data(), count);
}

bool InputLines::Fill(bool& endOfInput) {
    if (current_ >= inputs_.size() || !error_.empty()) {
        endOfInput = true;
        return true;
    }
    const Input& input = inputs_[current_];
    // When waiting, the question is skipped and the read itself blocks.
    if (!waiting_ && !InputWaiting(input.fd)) return false;
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    const ssize_t got = ::read(input.fd, buffer_.data() + end_, buffer_.size() - end_);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) return false;
    // A failure counts as the end of the input: Next still hands on an unfinished line, then
    // answers End without trying the inputs after it.
    if (got < 0) {
        error_ = "cannot read " + input.name + ": " + std::strerror(errno);
        endOfInput = true;
        return true;
    }
    end_ += static_cast<std::size_t>(got);
    bytesRead_ += got;
    endOfInput = got == 0;
    return true;
}

}  // namespace common
