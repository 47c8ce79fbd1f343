// Lines the control cannot hold, shown as pieces: each piece fits and says
// where its line is, a cut never splits a character, NULs show as marks,
// and a piece leads back to its line's own bytes only while the input holds them.
#include "common/line_pieces.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "common/input_lines.h"
#include "platform/common/kernel/temporary_folder.h"
#include "store/lines.h"

using namespace klova;

namespace {

using common::PieceOrigin;
using namespace std::string_literals;

// An input of one string, read at positions.
common::InputReader ReaderOf(const std::string& input) {
    return [&input](long long position, std::size_t count, std::string& out) {
        if (position < 0 || static_cast<std::size_t>(position) + count > input.size()) return false;
        out.assign(input, static_cast<std::size_t>(position), count);
        return true;
    };
}

std::vector<std::string> PiecesOf(const std::string& input, long long position, long long bytes) {
    std::vector<std::string> pieces;
    EXPECT_TRUE(common::ForEachPiece(position, bytes, MAX_LINE_BYTES, ReaderOf(input), [&](std::string_view piece) {
        pieces.emplace_back(piece);
        return true;
    }));
    return pieces;
}

TEST(LinePieces, AHeaderSaysWhereItsLineIsAndOnlyAWholeOneIsRead) {
    const PieceOrigin origin{1234567890123, 40000, 2};
    EXPECT_EQ(common::PieceHeader(origin), "[piece 2, line of 40000 bytes at byte 1234567890123] ");
    EXPECT_EQ(common::PieceOriginOf(common::PieceHeader(origin) + "text"), origin);
    for (const char* text : {"", "[piece 2, line of 40000 bytes at byte 12]", "[piece 0, line of 1 bytes at byte 0] ",
                             "[piece -1, line of 1 bytes at byte 0] ", "x[piece 1, line of 1 bytes at byte 0] "})
        EXPECT_FALSE(common::PieceOriginOf(text).has_value()) << text;
}

TEST(LinePieces, ALongLineComesInPiecesThatFitCutBetweenCharactersWithNulsMarked) {
    // "é" is two bytes of UTF-8, "€" three: the cuts fall in every place of them.
    std::string line = "start";
    while (line.size() < 100'000) line += "é€a\0b"s;
    const std::string input = "before\n" + line + "\nafter\n";
    const std::vector<std::string> pieces = PiecesOf(input, 7, static_cast<long long>(line.size()));
    ASSERT_GE(pieces.size(), 4u);
    std::string joined;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_LE(pieces[i].size(), MAX_LINE_BYTES);
        const std::optional<PieceOrigin> origin = common::PieceOriginOf(pieces[i]);
        ASSERT_TRUE(origin.has_value());
        EXPECT_EQ(*origin, (PieceOrigin{7, static_cast<long long>(line.size()), static_cast<long>(i + 1)}));
        std::string text = pieces[i].substr(common::PieceHeader(*origin).size());
        EXPECT_NE(static_cast<unsigned char>(text[0]) & 0xC0, 0x80) << "piece " << i + 1 << " starts inside a character";
        EXPECT_EQ(text.find('\0'), std::string::npos);
        joined += text;
    }
    std::string marked;
    for (char c : line) marked += c == '\0' ? std::string(common::NUL_MARK) : std::string(1, c);
    EXPECT_EQ(joined, marked);
}

TEST(LinePieces, APieceLeadsBackToItsLinesBytesWhileTheInputHoldsThem) {
    const std::string line = "a\0b"s;
    std::string input = "x\n" + line + "\n";
    const std::vector<std::string> pieces = PiecesOf(input, 2, 3);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0], "[piece 1, line of 3 bytes at byte 2] a<NUL>b");
    EXPECT_EQ(common::OriginalOf(pieces[0], MAX_LINE_BYTES, ReaderOf(input)), line);
    // A line that only looks like a piece, and a piece whose input changed, are not led back.
    EXPECT_FALSE(common::OriginalOf("[piece 1, line of 3 bytes at byte 0] abc", MAX_LINE_BYTES, ReaderOf(input)));
    input[3] = 'c';
    EXPECT_FALSE(common::OriginalOf(pieces[0], MAX_LINE_BYTES, ReaderOf(input)));
    EXPECT_FALSE(common::OriginalOf("plain text", MAX_LINE_BYTES, ReaderOf(input)));
}

TEST(LinePieces, OnlyALineTooLongOrWithANulNeedsPieces) {
    EXPECT_FALSE(common::NeedsPieces(std::string(MAX_LINE_BYTES, 'a'), MAX_LINE_BYTES));
    EXPECT_TRUE(common::NeedsPieces(std::string(MAX_LINE_BYTES + 1, 'a'), MAX_LINE_BYTES));
    EXPECT_TRUE(common::NeedsPieces("a\0"s, MAX_LINE_BYTES));
}

// The input's lines say where they are over all the files, and are read there
// again; a CR at an input's end with no line feed after it is the line's.
TEST(LinePieces, InputLinesTellWhereEachLineIsAndReadItAgainFromItsFile) {
    platform::kernel::TemporaryFolder files{"klova-pieces"};
    const std::string longLine(MAX_LINE_BYTES * 2 + 5, 'z');
    const std::string first = files / "first.txt";
    const std::string second = files / "second.txt";
    std::ofstream(first, std::ios::binary) << "one\r\n" << longLine << "\r\nend\r";
    std::ofstream(second, std::ios::binary) << "x\0y\n"s;
    std::string error;
    std::optional<common::InputLines> input = common::InputLines::Open({first, second}, MAX_LINE_BYTES, error);
    ASSERT_TRUE(input.has_value()) << error;
    input->WaitForInput();
    std::vector<std::pair<long long, long long>> places;
    std::vector<std::string> again;
    while (input->Next() == common::InputLines::Result::Line) {
        places.emplace_back(input->LineStart(), input->LineBytes());
        std::string bytes;
        EXPECT_TRUE(input->ReadAt(input->LineStart(), static_cast<std::size_t>(input->LineBytes()), bytes));
        again.push_back(bytes);
    }
    const long long end = 5 + static_cast<long long>(longLine.size()) + 2;
    EXPECT_EQ(places, (std::vector<std::pair<long long, long long>>{
                          {0, 3}, {5, static_cast<long long>(longLine.size())}, {end, 4}, {end + 4, 3}}));
    EXPECT_EQ(again, (std::vector<std::string>{"one", longLine, "end\r", "x\0y"s}));
}

}  // namespace
