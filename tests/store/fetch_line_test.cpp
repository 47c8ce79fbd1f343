// FetchLine: the text up to its first line feed, zero-terminated, in both
// variants, and never an unterminated text after a failed or short read.
#include <gtest/gtest.h>

#include <string>

#include "store/line_store.h"
#include "support/case_names.h"
#include "support/store_fixture.h"

namespace {

using test_support::PrintTo;

using Call = FaultyFileSystem::Call;

// The name becomes the last part of the test's name through CaseNames, and Description() is what
// PrintTo shows for GetParam().
struct Variant {
    const char* name;
    FetchVariant variant;

    // PrintTo takes Description() over the name when a case has one, so a failure tells of
    // "property" while the test's name keeps "Property".
    std::string Description() const { return variant == FetchVariant::Property ? "property" : "painting"; }
};

class FetchingLines : public StoreTest, public testing::WithParamInterface<Variant> {};

// An empty line still costs one byte in the file, its line feed. The substr skips block 0, which
// fills the first BLOCK_BYTES of the file.
TEST_P(FetchingLines, AnEmptyLineIsStoredAsALineFeedAndFetchedEmpty) {
    ASSERT_EQ(Append(""), 0);
    EXPECT_EQ(ListFileBytes().substr(BLOCK_BYTES), "\n");
    EXPECT_EQ(Fetch(0, GetParam().variant), "");
}

TEST_P(FetchingLines, ATextWithALineFeedIsStoredWholeAndFetchedUpToIt) {
    ASSERT_EQ(Append("first\nsecond"), 0);
    ASSERT_EQ(Append("next"), 0);
    EXPECT_EQ(ListFileBytes().substr(BLOCK_BYTES), "first\nsecond\nnext\n");
    EXPECT_EQ(Fetch(0, GetParam().variant), "first");
    EXPECT_EQ(Fetch(1, GetParam().variant), "next");
}

TEST_P(FetchingLines, TheLongestLineComesBackWhole) {
    std::string longest(MAX_LINE_BYTES, 'x');
    // Every seventh byte gets another letter (i = 0 'a', 7 'h', 14 'o', 28 'c'), so a piece that
    // is missing or out of place makes the comparison fail, which a run of equal bytes would hide.
    for (std::size_t i = 0; i < longest.size(); i += 7) longest[i] = static_cast<char>('a' + i % 26);
    ASSERT_EQ(Append("short"), 0);
    ASSERT_EQ(Append(longest), 0);
    ASSERT_EQ(Append("after"), 0);
    EXPECT_EQ(Field(Record()->MaxLineLength), 32767);
    EXPECT_EQ(Fetch(1, GetParam().variant), longest);
    // The neighbours are fetched after the longest line, so what its fetch left behind must not
    // leak into a shorter text.
    EXPECT_EQ(Fetch(0, GetParam().variant), "short");
    EXPECT_EQ(Fetch(2, GetParam().variant), "after");
}

TEST_P(FetchingLines, LinesAroundTheLongestLengthComeBackAsAppended) {
    // The lengths 1, 19, 20, 21 and 1 put a new longest line in the middle of the list and a short
    // one after it.
    const std::string texts[] = {"a", std::string(19, 'b'), std::string(20, 'c'), std::string(21, 'd'), "e"};
    for (const std::string& text : texts) ASSERT_EQ(Append(text), 0);
    for (LONG index = 0; index < 5; ++index) EXPECT_EQ(Fetch(index, GetParam().variant), texts[index]);
}

TEST_P(FetchingLines, AShortReadEndsTheTextWithinTheBytesRead) {
    ASSERT_EQ(Append("abcdefgh"), 0);
    ASSERT_TRUE(FlushLineStore(*Record()));
    // Set after the flush, so the whole text is in the file and only the read is cut: 3 of its 8
    // bytes arrive, no line feed among them, and the text has to end right after "abc".
    files.readLimit = 3;
    EXPECT_EQ(Fetch(0, GetParam().variant), "abc");
}

TEST_P(FetchingLines, AFailedReadGivesAnEmptyText) {
    ASSERT_EQ(Append("abcdefgh"), 0);
    ASSERT_TRUE(FlushLineStore(*Record()));
    // The flush above has already succeeded, so the failure meets the read alone. The result must
    // be an empty text and not whatever the buffer held before.
    files.fails = [](Call call, std::int64_t, std::size_t) { return call == Call::Read; };
    EXPECT_EQ(Fetch(0, GetParam().variant), "");
}

// Each TEST_P above runs once for each variant.
INSTANTIATE_TEST_SUITE_P(BothVariants, FetchingLines,
                         testing::Values(Variant{"Property", FetchVariant::Property},
                                         Variant{"Painting", FetchVariant::Painting}),
                         test_support::CaseNames{});

// Not parameterised, because here the two variants give different results.
class FetchLimits : public StoreTest {};

TEST_F(FetchLimits, WithoutALineFeedInReachTheTextStopsAtTheVariantsLimit) {
    // A text past MaxLineLength, as a damaged file would hold.
    ASSERT_EQ(Append(std::string(30, 'z')), 0);
    // Lowered by hand below the 30 bytes stored, so no line feed lies within either variant's
    // limit: painting stops at 20 bytes, property one byte later at 21.
    Record()->MaxLineLength = 20;
    EXPECT_EQ(Fetch(0, FetchVariant::Painting), std::string(20, 'z'));
    EXPECT_EQ(Fetch(0, FetchVariant::Property), std::string(21, 'z'));
}

TEST_F(FetchLimits, TextBuffersFollowMaxLineLength) {
    EXPECT_EQ(FetchBufferBytes(*Record(), FetchVariant::Property), 30u);
    EXPECT_EQ(FetchBufferBytes(*Record(), FetchVariant::Painting), 25u);
}

}  // namespace
