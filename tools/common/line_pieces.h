// Lines Klova cannot hold as they are (longer than 32,767 bytes, or with a
// NUL byte), shown instead of only counted: a long line as pieces that each
// fit, a NUL as a visible mark. Each piece begins with where its line is in
// the input, so that the line's own bytes can be read there again, for
// printing and copying, with nothing kept in memory for it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace common {

// The longest piece the viewer shows, its header with it: its pixels stay
// within the 16-bit coordinates of the control's drawing at the usual font
// sizes, where a line of 32,767 characters would draw nothing.
inline constexpr std::size_t PIECE_BYTES = 2048;

// What a NUL byte shows as.
inline constexpr std::string_view NUL_MARK = "<NUL>";

// Where a piece's line is in the input: its first byte's position, counted
// over the inputs one after the other, its length, and the piece's number
// from 1.
struct PieceOrigin {
    long long position = 0;
    long long bytes = 0;
    long piece = 1;
    bool operator==(const PieceOrigin&) const = default;
};

// "[piece 2, line of 40000 bytes at byte 123] ", which the piece's text follows.
std::string PieceHeader(const PieceOrigin& origin);
// The origin a shown text begins with; none for a text without one.
std::optional<PieceOrigin> PieceOriginOf(std::string_view shown);

// The line as it came (whole, or as its head one byte past the longest
// line) is one the control cannot hold.
bool NeedsPieces(std::string_view handed, std::size_t longestLine);

// Reads count bytes of the input at a position into out; false when they
// cannot all be read.
using InputReader = std::function<bool(long long position, std::size_t count, std::string& out)>;

// Hands take the pieces of the line at position, of the given length, each
// with its header and at most longestPiece bytes, a long line's cut between
// characters of UTF-8; false when the line cannot be read, or take answered
// false.
bool ForEachPiece(long long position, long long bytes, std::size_t longestPiece, const InputReader& read,
                  const std::function<bool(std::string_view)>& take);

// The line's bytes a shown piece stands for, read from the input; none when
// the text is no piece, or the input no longer holds the line it was made of.
std::optional<std::string> OriginalOf(std::string_view shown, std::size_t longestPiece, const InputReader& read);

}  // namespace common
