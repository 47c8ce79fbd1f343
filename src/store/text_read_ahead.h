// A copy of one stretch of the list file's texts, read with one read, that
// answers the reads of the texts after it without a read of their own: the
// texts of consecutive lines are usually next to each other in the file, so
// one paint's rows cost one or two reads instead of one each. A text never
// changes once written; the copy forgets whatever the file writes over or
// takes back, so it holds only what the file holds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace klova {

class TextReadAhead {
public:
    static constexpr std::size_t BYTES = 4096;

    enum class Reach {
        WHOLE_TEXT,  // only a text held through its line feed, or count bytes of it
        AS_HELD,     // as much of the text as is held
    };

    // Copies the text at position through its line feed, at most count
    // bytes; the bytes copied, or -1 when the copy does not hold what reach asks.
    long Copy(std::int64_t position, char* bytes, std::size_t count, Reach reach) const;

    // Forgets what is held and gives the room for BYTES new bytes.
    char* Room();
    // The first length bytes of the room now hold the file's from position on.
    void Hold(std::int64_t position, std::size_t length);
    // Forgets what is held of the file's bytes from through to - 1.
    void Forget(std::int64_t from, std::int64_t to);

private:
    // The held bytes from position on: how many, or 0 when position is not held.
    std::size_t HeldFrom(std::int64_t position) const;

    std::int64_t start_ = 0;
    std::size_t length_ = 0;
    std::array<char, BYTES> bytes_;
};

}  // namespace klova
