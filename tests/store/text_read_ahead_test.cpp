// The texts' read-ahead: consecutive texts cost one read between them, a
// text that the held bytes cut is read again whole, and nothing held outlives
// what the file holds: a torn read, a refused append, a new list after Clear.
#include "store/text_read_ahead.h"

#include <gtest/gtest.h>

#include <string>

#include "store/line_store.h"
#include "support/case_names.h"
#include "support/store_fixture.h"

namespace {

using test_support::PrintTo;

using Call = FaultyFileSystem::Call;

class TextReadAheadTest : public StoreTest {
protected:
    // Fetches lines first to last in order, each expected to read back as text(line); the reads they made.
    template <typename Text>
    long FetchInOrder(LONG first, LONG last, Text text) {
        EXPECT_TRUE(FlushLineStore(*Record()));
        files.Restart();
        for (LONG line = first; line <= last; ++line) EXPECT_EQ(Fetch(line), text(line)) << line;
        return files.TextReads();
    }
};

struct Layout {
    const char* name;
    std::size_t textBytes;  // each line's, its line feed included
    LONG lines;
    long reads;  // of all the lines read in order
};

class ReadingInOrder : public TextReadAheadTest, public testing::WithParamInterface<Layout> {
protected:
    static std::string TextOf(LONG line) {
        std::string text = LineText(line);
        return text.append(GetParam().textBytes - 1 - text.size(), '.');
    }
};

TEST_P(ReadingInOrder, TakesOneReadForEachStretchOfTheReadAheadsSize) {
    for (LONG line = 0; line < GetParam().lines; ++line) ASSERT_EQ(Append(TextOf(line)), 0);
    EXPECT_EQ(FetchInOrder(0, GetParam().lines - 1, TextOf), GetParam().reads);
}

// 100-byte texts: the held bytes end inside the 41st text, which is read again from its start.
INSTANTIATE_TEST_SUITE_P(TextReadAhead, ReadingInOrder,
                         testing::Values(Layout{"FortyShortTexts", 50, 40, 1}, Layout{"TextsCutByTheEnd", 100, 100, 3},
                                         Layout{"TextsLongerThanItHolds", TextReadAhead::BYTES + 10, 3, 3}),
                         test_support::CaseNames{});

TEST_F(TextReadAheadTest, TextsOfTwoBlocksTakeAReadEach) {
    AppendLines(0, LINES_PER_BLOCK + 20);
    EXPECT_EQ(FetchInOrder(LINES_PER_BLOCK - 20, LINES_PER_BLOCK + 19, LineText), 2);
}

TEST_F(TextReadAheadTest, AShortReadIsNotKeptAsTheWholeText) {
    ASSERT_EQ(Append("abcdefgh"), 0);
    ASSERT_TRUE(FlushLineStore(*Record()));
    files.readLimit = 3;
    EXPECT_EQ(Fetch(0), "abc");
    files.readLimit.reset();
    EXPECT_EQ(Fetch(0), "abcdefgh");
}

TEST_F(TextReadAheadTest, ALineAppendedAfterARefusedOneReadsBackAsAppended) {
    files.canReserve = false;  // every text written at once, a refused one partly
    AppendLines(0, 3);
    ASSERT_TRUE(FlushLineStore(*Record()));
    files.freeBytes = 4;
    EXPECT_NE(Append("refused and partly written"), 0);
    files.freeBytes.reset();
    EXPECT_EQ(Fetch(2), LineText(2));  // reads ahead over the refused line's bytes
    ASSERT_EQ(Append("appended"), 0);
    EXPECT_EQ(Fetch(3), "appended");
}

TEST_F(TextReadAheadTest, AfterResetTheNewListsTextsComeBack) {
    AppendLines(0, 3);
    EXPECT_EQ(Fetch(1), LineText(1));
    ASSERT_EQ(ResetLineStore(*Record()), 0);
    for (const char* text : {"new 0", "new 1", "new 2"}) ASSERT_EQ(Append(text), 0);
    EXPECT_EQ(Fetch(1), "new 1");
}

}  // namespace
