#include <cstdint>

#include "host/messages.h"
#include "scroll/scroll_fixture.h"
#include "view/scroll_ranges.h"
#include "view/vertical_scroll.h"

using namespace klova;

namespace {

ControlRecord ListOf(LONG lines, INT16 visibleRows, LONG topIndex = 0) {
    ControlRecord record{};
    record.ListCount = lines;
    record.VisibleRows = visibleRows;
    record.TopIndex = topIndex;
    return record;
}

struct ForwardCase {
    LONG lines;
    INT16 visibleRows;
    INT16 maximum;
    LONG topIndex;
    INT16 thumb;
};

const ForwardCase FORWARD_CASES[] = {
    // Below 10000 lines the thumb is TopIndex, whatever the range.
    {9999, 10, 9989, 0, 0},
    {9999, 10, 9989, 9989, 9989},
    {9999, 10, 100, 9989, 9989},
    {9999, 10, 9989, 70000, 4464},  // its low 16 bits
    // From 10000 on it is TopIndex / (ListCount - VisibleRows) x maximum.
    {10000, 10, 9989, 0, 0},
    {10000, 10, 9989, 4995, 4994},
    {10000, 10, 9989, 9990, 9989},
    {20000, 10, 9989, 9995, 4994},
    {20000, 10, 9989, 19990, 9989},
    {20000, 0, 9999, 19999, 9998},
    // A divisor of 0 gives the top; a quotient beyond 32 bits the integer indefinite.
    {10000, 10000, 9999, 5, 0},
    {10000, 9999, 32767, INT32_MAX, 0},
};

TEST(ThumbFromTopIndex, ExactBelowTenThousandLinesProportionalFrom) {
    for (const ForwardCase& row : FORWARD_CASES) {
        const ControlRecord record = ListOf(row.lines, row.visibleRows, row.topIndex);
        EXPECT_EQ(ThumbFromTopIndex(record, row.maximum), row.thumb)
            << row.lines << " lines, top " << row.topIndex << ", maximum " << row.maximum;
    }
}

struct InverseCase {
    LONG lines;
    INT16 visibleRows;
    INT16 maximum;
    WORD thumb;
    LONG topIndex;
};

const InverseCase INVERSE_CASES[] = {
    {9999, 10, 9989, 4994, 4994},
    {9999, 10, 9989, 65535, 65535},  // read unsigned
    {10000, 10, 9989, 9989, 9990},
    {20000, 10, 9989, 4994, 9993},
    {20000, 10, 9989, 9989, 19990},
    {20000, 10, 9989, 40000, 80048},  // read unsigned
    // The truncation can leave the maximum one line short of the last full page.
    {10010, 10, 9989, 9989, 9999},
    // Rounded at each step with a 64-bit mantissa; a 53-bit one answers
    // 10004 and 10010 here.
    {10014, 10, 9989, 9989, 10003},
    {10021, 10, 9989, 9989, 10011},
    // A maximum of 0 gives the top; a product beyond 32 bits the integer indefinite.
    {20000, 10, 0, 5, 0},
    {5000000, 0, 1, 65535, INT32_MIN},
};

TEST(TopIndexFromThumb, ExactBelowTenThousandLinesProportionalFrom) {
    for (const InverseCase& row : INVERSE_CASES) {
        const ControlRecord record = ListOf(row.lines, row.visibleRows);
        EXPECT_EQ(TopIndexFromThumb(record, row.thumb, row.maximum), row.topIndex)
            << row.lines << " lines, thumb " << row.thumb << ", maximum " << row.maximum;
    }
}

// The range follows the list while it is short and keeps the maximum it had
// at 9999 lines from then on, whoever sets it.
TEST_F(ScrollTest, RangeKeepsItsMaximumFromTenThousandLinesOn) {
    const HCTL control = MakeList(9999);
    EXPECT_EQ(RangeMaximum(control), 9999 - 10);
    AppendLines(control, 1);
    Send(control, WM_PAINT);
    EXPECT_EQ(RangeMaximum(control), 9999 - 10);
    AppendLines(control, 5000);
    Send(control, WM_PAINT);
    EXPECT_EQ(RangeMaximum(control), 9999 - 10);
}

class LongListScroll : public ScrollTest {
protected:
    void SetUp() override {
        ScrollTest::SetUp();
        control_ = MakeList(20000);
        ASSERT_EQ(RangeMaximum(control_), 9989);
    }
    HCTL control_ = 0;
};

TEST_F(LongListScroll, ThumbTrackMapsBackToLines) {
    const struct {
        WORD thumb;
        LONG topIndex;
    } tracks[] = {{4994, 9993}, {9989, 19990}, {0, 0}};
    for (const auto& track : tracks) {
        Send(control_, WM_VSCROLL, SB_THUMBTRACK, track.thumb);
        EXPECT_EQ(+Record(control_).TopIndex, track.topIndex) << track.thumb;
        EXPECT_EQ(Thumb(control_), static_cast<INT16>(track.thumb));
    }
}

TEST_F(LongListScroll, ThumbFollowsTopIndex) {
    Record(control_).TopIndex = 9995;
    Send(control_, HM_SETPROPERTY, PROPERTY_TOPINDEX);
    EXPECT_EQ(Thumb(control_), 4994);

    Send(control_, WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(+Record(control_).TopIndex, 9996);
    EXPECT_EQ(Thumb(control_), 4994);  // 9996 / 19990 x 9989 is just under 4995

    Send(control_, WM_VSCROLL, SB_PAGEDOWN);
    EXPECT_EQ(+Record(control_).TopIndex, 9996 + 9);

    Record(control_).TopIndex = 19990;
    UpdateVerticalThumb(Record(control_), Window(control_));
    EXPECT_EQ(Thumb(control_), 9989);
}

}  // namespace
