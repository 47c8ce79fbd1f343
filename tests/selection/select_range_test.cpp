/*
 * Checks SELECTRANGE with a table of calls: a list is built and put into a known state, one range
 * is selected or deselected, and the answer, the resulting state and the drawn rows are compared
 * with the case. The fixture supplies these steps, so a new case is one more table row. The cases
 * answered with 381 or 30003 expect the start state back unchanged.
 */
#include <gtest/gtest.h>

#include "host/exports.h"
#include "selection/selection_fixture.h"
#include "support/case_names.h"

namespace selection_test {
namespace {

using test_support::PrintTo;

// A select of -1 sets the flags from first to last, while 0 and 1 clear them. In the accepted
// EXTENDED cases the anchor ends at the smaller of its old value and first: with first 3, an
// anchor of 10 becomes 3 and one of 0 stays.
struct RangeCase {
    std::string name;
    BYTE mode;
    LONG lines;
    State start;
    INT16 select;
    LONG first;
    LONG last;
    INT16 answer;
    State after;
};
class SelectRangeCases : public SelectionTest, public testing::WithParamInterface<RangeCase> {};

TEST_P(SelectRangeCases, AnswerAndEffect) {
    const RangeCase& c = GetParam();
    const HCTL control = MakeList(c.mode, c.lines);
    Place(control, c.start);
    // Place writes the record without drawing, so the start state is painted here. Rows that look
    // wrong after the call are then the call's doing.
    Send(control, WM_PAINT);
    EXPECT_EQ(SELECTRANGE(Window(control), c.select, c.first, c.last), c.answer);
    EXPECT_EQ(Now(control), c.after);
    ExpectShownAsSelected(control);
}

// State: caret, anchor, TopIndex, selected lines.
const RangeCase RANGE_CASES[] = {
    {"SelectsWithMinusOne", EXTENDED, 20, {2, 0, 0, {}}, -1, 3, 7, 0, {2, 0, 0, {{3, 7}}}},
    {"MovesTheAnchorDownToFirst", EXTENDED, 20, {2, 10, 0, {}}, -1, 3, 7, 0, {2, 3, 0, {{3, 7}}}},
    {"DeselectsWithOne", EXTENDED, 20, {2, 10, 0, {{0, 19}}}, 1, 5, 6, 0, {2, 5, 0, {{0, 4}, {7, 19}}}},
    {"DeselectsWithZero", SIMPLE, 20, {2, 0, 0, {{0, 19}}}, 0, 5, 6, 0, {2, 0, 0, {{0, 4}, {7, 19}}}},
    {"LeavesTheOtherLines", SIMPLE, 20, {2, 0, 0, {{1, 1}, {9, 9}}}, -1, 4, 5, 0, {2, 0, 0, {{1, 1}, {4, 5}, {9, 9}}}},
    {"ASingleLineInNoneModeLeavesTheCaretLine",
     NONE,
     20,
     {2, 2, 0, {{2, 2}}},
     -1,
     8,
     8,
     0,
     {2, 2, 0, {{2, 2}, {8, 8}}}},
    {"ASingleLineInNoneModeDeselects", NONE, 20, {2, 2, 0, {{2, 2}}}, 0, 2, 2, 0, {2, 2, 0, {}}},
    {"SeveralLinesInNoneModeAreRefused", NONE, 20, {2, 2, 0, {{2, 2}}}, -1, 4, 5, 30003, {2, 2, 0, {{2, 2}}}},
    {"TheModeCheckComesBeforeTheEnd", NONE, 20, {2, 9, 0, {}}, -1, 5, 99, 30003, {2, 9, 0, {}}},
    {"TheModeCheckComesBeforeTheStart", NONE, 20, {2, 9, 0, {}}, -1, -1, 3, 30003, {2, 9, 0, {}}},
    {"FirstAfterLastWritesNothingButMovesTheAnchor",
     EXTENDED,
     20,
     {2, 10, 0, {{8, 8}}},
     -1,
     7,
     4,
     0,
     {2, 7, 0, {{8, 8}}}},
    {"FirstAfterLastAboveTheAnchorLeavesIt", EXTENDED, 20, {2, 3, 0, {}}, -1, 7, 4, 0, {2, 3, 0, {}}},
    {"UpToTheLastLine", EXTENDED, 20, {2, 0, 0, {}}, -1, 15, 19, 0, {2, 0, 0, {{15, 19}}}},
    {"PastTheLastLine", EXTENDED, 20, {2, 0, 0, {}}, -1, 15, 20, 381, {2, 0, 0, {}}},
    {"AnEmptyList", EXTENDED, 0, {0, 0, 0, {}}, -1, 0, 0, 381, {0, 0, 0, {}}},
    {"ALineBeforeTheFirst", EXTENDED, 20, {2, 5, 0, {}}, -1, -1, 3, 381, {2, 5, 0, {}}},
    {"ASingleLineBeforeTheFirstInNoneMode", NONE, 20, {2, 5, 0, {}}, -1, -1, -1, 381, {2, 5, 0, {}}},
    {"AcrossABlockBoundary", EXTENDED, 5020, {0, 0, 4995, {}}, -1, 4990, 5010, 0, {0, 0, 4995, {{4990, 5010}}}},
    {"PastLine65535",
     SIMPLE,
     70010,
     {0, 0, 69998, {{65530, 65540}}},
     0,
     65536,
     65536,
     0,
     {0, 0, 69998, {{65530, 65535}, {65537, 65540}}}},
};

// GoogleTest needs the case names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(SelectRange, SelectRangeCases, testing::ValuesIn(RANGE_CASES), test_support::CaseNames{});

}  // namespace
}  // namespace selection_test
