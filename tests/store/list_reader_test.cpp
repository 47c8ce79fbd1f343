// ListReader: a look into the list that changes nothing. The buffer's block
// as it is (dirty or not), other blocks from their stored copies, texts from
// the file after the write-behind buffer is written out, and failures told.
#include "store/list_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/line_store.h"
#include "store/lines.h"
#include "support/called_from.h"
#include "support/store_fixture.h"

namespace {

using Call = FaultyFileSystem::Call;

// Texts gathers through ReadTexts what the reader finds, and LineTexts builds what was appended,
// both with the last line included, so the two can be compared directly.
class ReadingTheList : public StoreTest {
protected:
    // Every text that ReadTexts hands over for the lines.
    std::vector<std::string> Texts(LONG first, LONG last,
                                   test_support::Caller caller = test_support::Caller::current()) {
        const test_support::CalledFrom trace(caller, "Texts");
        std::vector<std::string> texts;
        ListReader reader(*Record());
        // The result is true only if all texts of the range were handed over. A range without
        // lines counts as that too.
        EXPECT_TRUE(reader.ReadTexts(first, last, [&](std::string_view text) {
            // The view is copied into a string, because the texts are kept after the call that
            // hands them over.
            texts.emplace_back(text);
            return true;
        }));
        return texts;
    }
    std::vector<std::string> LineTexts(LONG first, LONG last) {
        std::vector<std::string> texts;
        for (LONG line = first; line <= last; ++line) texts.push_back(LineText(line));
        return texts;
    }
};

TEST_F(ReadingTheList, TheBufferIsReadAsItIsAndNothingIsPagedOrWritten) {
    AppendLines(0, 12000);  // block 2 current and dirty
    // The flag is changed in the buffer alone, so reading it back as 1 shows that the reader did
    // not take block 2 from its stored copy.
    ChangeBuffer([](BlockRecord* buffer) { buffer->SelectedFlag[7] = 1; });
    // Texts are written out beforehand. Otherwise the reader would do that itself and the count of
    // writes below would not be 0.
    ASSERT_TRUE(FlushLineStore(*Record()));
    files.Restart();

    ListReader reader(*Record());
    std::array<WORD, LINES_PER_BLOCK> flags{};
    ASSERT_TRUE(reader.ReadSelectedFlags(2, flags));
    EXPECT_EQ(flags[7], 1);
    // The same array is used again, so its 1 at index 7 has to be overwritten by the 0 stored for
    // block 0.
    ASSERT_TRUE(reader.ReadSelectedFlags(0, flags));
    EXPECT_EQ(flags[7], 0);
    EXPECT_EQ(reader.LineText(3), LineText(3));
    EXPECT_EQ(reader.LineText(10003), LineText(10003));

    EXPECT_EQ(files.calls[Call::Write], 0);
    EXPECT_EQ(files.BlockReads(), 0);
    // Block 2 is still the current one and still dirty: looking at block 0 did not page it in, so
    // later changes go on where they were.
    EXPECT_EQ(Field(Record()->CurrentBlock), 2);
    EXPECT_EQ(Buffer().BlockDirty, 1);
}

TEST_F(ReadingTheList, TextsStillInTheWriteBehindBufferAreWrittenOutFirst) {
    ASSERT_EQ(Append("buffered"), 0);
    // No flush in the test: the reader has to write the waiting text out before it reads the file.
    EXPECT_EQ(ListReader(*Record()).LineText(0), "buffered");
}

TEST_F(ReadingTheList, ALineTextEndsAtItsFirstLineFeed) {
    // The longest line takes several reads of the file to reach its line feed.
    const std::string longest(MAX_LINE_BYTES, 'w');
    for (const std::string& text : {std::string(), std::string("first\nsecond"), std::string("plain"), longest})
        ASSERT_EQ(Append(text), 0);
    ListReader reader(*Record());
    EXPECT_EQ(reader.LineText(0), "");
    EXPECT_EQ(reader.LineText(1), "first");
    EXPECT_EQ(reader.LineText(2), "plain");
    EXPECT_EQ(reader.LineText(3), longest);
    // Reading a range must cut each text at the same place as reading it alone, including the
    // empty one and the one with a line feed inside.
    EXPECT_EQ(Texts(0, 3), (std::vector<std::string>{"", "first", "plain", longest}));
}

TEST_F(ReadingTheList, LinesTheListDoesNotHaveHaveNoText) {
    AppendLines(0, 3);
    ListReader reader(*Record());
    EXPECT_EQ(reader.LineCount(), 3);
    // One before the first line, one past the last, and the first line of a block that does not
    // exist. The answer is no text at all, which differs from the empty text of an empty line.
    for (LONG line : {-1, 3, 5000}) EXPECT_EQ(reader.LineText(line), std::nullopt) << "line " << line;
    std::array<LONG, LINES_PER_BLOCK> offsets{};
    EXPECT_FALSE(reader.ReadLineOffsets(1, offsets));
    EXPECT_FALSE(reader.ReadLineOffsets(-1, offsets));
}

TEST_F(ReadingTheList, ARecordWithoutAStoreReadsAsAnEmptyList) {
    AppendLines(0, 3);
    CloseLineStore(*Record());
    ListReader reader(*Record());
    // A closed store is no error for the reader: it can be built on the record, and its calls
    // answer as for a list without lines.
    EXPECT_FALSE(reader.HasStore());
    EXPECT_EQ(reader.LineCount(), 0);
    EXPECT_EQ(reader.LineText(0), std::nullopt);
    std::array<WORD, LINES_PER_BLOCK> flags{};
    EXPECT_FALSE(reader.ReadSelectedFlags(0, flags));
}

TEST_F(ReadingTheList, TextsAreHandedOverInOrderAcrossBlocksAndCutToTheList) {
    AppendLines(0, 10010);
    EXPECT_EQ(Texts(4990, 5010), LineTexts(4990, 5010));
    // The end is cut to the last line, 10009, and below the start is cut to 0.
    EXPECT_EQ(Texts(9995, 20000), LineTexts(9995, 10009));
    EXPECT_EQ(Texts(-5, 2), LineTexts(0, 2));
    // A range whose end lies before its start hands over nothing.
    EXPECT_EQ(Texts(7, 6), std::vector<std::string>{});
}

TEST_F(ReadingTheList, TextsOfMoreThanOneSpanAreReadInSeveralReads) {
    // Twenty lines more than 30000-byte texts fit into one span, so the range cannot be read in
    // one go and a second read must join on without a gap.
    const LONG lines = ListReader::TEXT_SPAN_BYTES / 30000 + 20;
    std::vector<std::string> texts;
    for (LONG line = 0; line < lines; ++line) {
        // The letter changes from line to line and the number closes the text, so a swapped or
        // shortened text is noticed.
        texts.push_back(std::string(30000, static_cast<char>('a' + line % 26)) + std::to_string(line));
        ASSERT_EQ(Append(texts.back()), 0);
    }
    ASSERT_TRUE(FlushLineStore(*Record()));
    files.Restart();
    EXPECT_EQ(Texts(0, lines - 1), texts);
    EXPECT_EQ(files.calls[Call::Read], 2);  // the block's offsets come from the buffer
}

TEST_F(ReadingTheList, TakingStopsWhenTheTakerSaysSo) {
    AppendLines(0, 10);
    int taken = 0;
    // The taker agrees twice and refuses at the third text, so the other seven are not handed over
    // and the call reports that it did not finish.
    EXPECT_FALSE(ListReader(*Record()).ReadTexts(0, 9, [&](std::string_view) { return ++taken < 3; }));
    EXPECT_EQ(taken, 3);
}

TEST_F(ReadingTheList, AStoredBlockThatCannotBeReadIsTold) {
    AppendLines(0, 5001);  // block 1 current
    ASSERT_TRUE(FlushLineStore(*Record()));
    // From here on, only what is in the buffer can be had: block 1 still answers, block 0 does
    // not.
    files.fails = [](Call call, std::int64_t, std::size_t) { return call == Call::Read; };
    ListReader reader(*Record());
    std::array<WORD, LINES_PER_BLOCK> flags{};
    EXPECT_FALSE(reader.ReadSelectedFlags(0, flags));
    EXPECT_TRUE(reader.ReadSelectedFlags(1, flags));
    // A failed read gives no text, not an empty one, so a caller can tell it from an empty line.
    EXPECT_EQ(reader.LineText(0), std::nullopt);
    EXPECT_FALSE(reader.ReadTexts(0, 1, [](std::string_view) { return true; }));
}

}  // namespace
