#include "common/line_pieces.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace common {
namespace {

constexpr std::string_view HEAD = "[piece ";
constexpr std::string_view LINE_OF = ", line of ";
constexpr std::string_view AT_BYTE = " bytes at byte ";
constexpr std::string_view TAIL = "] ";
// Room for a header with the largest numbers.
constexpr std::size_t HEADER_ROOM = 80;
// Up to this many bytes of a character's UTF-8 are kept together.
constexpr std::size_t LONGEST_CHARACTER = 4;

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Reads a number of the text at its start, which it takes off.
template <typename Number>
bool TakeNumber(std::string_view& text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end == text.data() || number < 0) return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

bool TakeWord(std::string_view& text, std::string_view word) {
    if (!text.starts_with(word)) return false;
    text.remove_prefix(word.size());
    return true;
}

}  // namespace

std::string PieceHeader(const PieceOrigin& origin) {
    return std::string(HEAD) + std::to_string(origin.piece) + std::string(LINE_OF) + std::to_string(origin.bytes) +
           std::string(AT_BYTE) + std::to_string(origin.position) + std::string(TAIL);
}

std::optional<PieceOrigin> PieceOriginOf(std::string_view shown) {
    PieceOrigin origin;
    if (TakeWord(shown, HEAD) && TakeNumber(shown, origin.piece) && TakeWord(shown, LINE_OF) &&
        TakeNumber(shown, origin.bytes) && TakeWord(shown, AT_BYTE) && TakeNumber(shown, origin.position) &&
        TakeWord(shown, TAIL) && origin.piece >= 1)
        return origin;
    return std::nullopt;
}

bool NeedsPieces(std::string_view handed, std::size_t longestLine) {
    return handed.size() > longestLine || std::memchr(handed.data(), '\0', handed.size()) != nullptr;
}

bool ForEachPiece(long long position, long long bytes, std::size_t longestPiece, const InputReader& read,
                  const std::function<bool(std::string_view)>& take) {
    const std::size_t room = longestPiece - std::min(longestPiece, HEADER_ROOM);
    if (room < LONGEST_CHARACTER * NUL_MARK.size()) return false;
    std::string original;
    std::string piece;
    long long done = 0;
    for (long number = 1; done < bytes || number == 1; ++number) {
        // A few bytes past the room, to see whether a character goes on past it.
        const auto count = static_cast<std::size_t>(
            std::min<long long>(bytes - done, static_cast<long long>(room + LONGEST_CHARACTER)));
        if (!read(position + done, count, original)) return false;
        // As many bytes as fit the room shown, NULs as their marks.
        std::size_t used = 0;
        std::size_t shown = 0;
        for (; used < original.size(); ++used) {
            const std::size_t width = original[used] == '\0' ? NUL_MARK.size() : 1;
            if (shown + width > room) break;
            shown += width;
        }
        // A cut inside a character of UTF-8 moves back to its first byte.
        if (used < original.size() && IsContinuation(original[used])) {
            std::size_t back = used;
            while (back > 0 && used - back < LONGEST_CHARACTER - 1 && IsContinuation(original[back])) --back;
            if (back > 0 && !IsContinuation(original[back])) used = back;
        }
        piece = PieceHeader({position, bytes, number});
        for (std::size_t i = 0; i < used; ++i) {
            if (original[i] == '\0')
                piece += NUL_MARK;
            else
                piece += original[i];
        }
        if (!take(piece)) return false;
        done += static_cast<long long>(used);
        if (used == 0) break;
    }
    return true;
}

std::optional<std::string> OriginalOf(std::string_view shown, std::size_t longestPiece, const InputReader& read) {
    const std::optional<PieceOrigin> origin = PieceOriginOf(shown);
    if (!origin) return std::nullopt;
    // The input's bytes there must still make this very piece.
    bool same = false;
    long number = 0;
    ForEachPiece(origin->position, origin->bytes, longestPiece, read, [&](std::string_view piece) {
        if (++number < origin->piece) return true;
        same = piece == shown;
        return false;
    });
    std::string original;
    if (!same || !read(origin->position, static_cast<std::size_t>(origin->bytes), original)) return std::nullopt;
    return original;
}

}  // namespace common
