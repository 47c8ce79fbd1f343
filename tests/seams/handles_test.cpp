// Contexts and objects by handle: what a new context holds, what selecting
// and deleting answer, and stale or foreign handles refused rather than
// followed.
#include <algorithm>

#include "seams/window_drawing.h"

namespace seams {
namespace {

using Handles = WindowDrawingTest;

// SelectObject answers what it replaces, so each default is read by selecting something else over
// it. The font check selects the system font over itself, which must answer that same handle.
TEST_F(Handles, ANewContextHoldsTheStockObjectsAndColours) {
    EXPECT_EQ(gdi::SelectObject(dc, gdi::CreatePen(PS_SOLID, 1, RED)), gdi::GetStockObject(gdi::BLACK_PEN));
    EXPECT_EQ(gdi::SelectObject(dc, gdi::CreateSolidBrush(RED)), gdi::GetStockObject(gdi::WHITE_BRUSH));
    EXPECT_EQ(gdi::SelectObject(dc, gdi::GetStockObject(SYSTEM_FONT)), gdi::GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(gdi::GetTextColor(dc), BLACK);
    EXPECT_EQ(gdi::GetBkColor(dc), WHITE);
    // MoveTo answers the position it leaves, packed in a long, so a zero here means drawing starts
    // at (0, 0).
    EXPECT_EQ(gdi::MoveTo(dc, 1, 1), MAKELONG(0, 0));
}

TEST_F(Handles, SelectObjectAnswersThePreviousOfTheSameKind) {
    const HPEN red = gdi::CreatePen(PS_SOLID, 1, RED);
    const HPEN blue = gdi::CreatePen(PS_SOLID, 1, BLUE);
    const HBRUSH brush = gdi::CreateSolidBrush(RED);
    const HGDIOBJ black = gdi::SelectObject(dc, red);
    // The brush goes in between the two pens on purpose: selecting it must not change what the
    // next pen selection answers, which is still the red pen.
    gdi::SelectObject(dc, brush);
    EXPECT_EQ(gdi::SelectObject(dc, blue), red);
    EXPECT_EQ(gdi::SelectObject(dc, black), blue);
}

TEST_F(Handles, ColourSettersAnswerThePreviousColour) {
    EXPECT_EQ(gdi::SetTextColor(dc, RED), BLACK);
    EXPECT_EQ(gdi::SetTextColor(dc, BLUE), RED);
    EXPECT_EQ(gdi::SetBkColor(dc, BLUE), WHITE);
    EXPECT_EQ(gdi::GetBkColor(dc), BLUE);
}

TEST_F(Handles, AReleasedContextIsRefused) {
    const HDC released = dc;
    ASSERT_EQ(gdi::ReleaseDC(window, released), 1);
    // A second context is open from here on, so the old handle has to be refused even while the
    // same window has a live context.
    dc = gdi::GetDC(window);
    EXPECT_EQ(gdi::ReleaseDC(window, released), 0);
    EXPECT_EQ(gdi::SetTextColor(released, RED), gdi::CLR_INVALID);
    EXPECT_EQ(gdi::TextOut(released, 0, 0, "x", 1), 0);
    const RECT rect{0, 0, 5, 5};
    EXPECT_EQ(gdi::FillRect(released, &rect, gdi::CreateSolidBrush(RED)), 0);
    EXPECT_EQ(gdi::GetPixel(released, 0, 0), gdi::CLR_INVALID);
    TEXTMETRIC tm{};
    EXPECT_EQ(gdi::GetTextMetrics(released, &tm), 0);
    // Every pixel still has the background colour, so neither the refused text nor the refused
    // fill left a mark.
    EXPECT_EQ(PointsOf(BACKGROUND).size(), static_cast<std::size_t>(WIDTH * HEIGHT));
}

TEST_F(Handles, AContextIsReleasedOnlyForItsOwnWindow) {
    // Any value other than the window the context was taken from will do. The colour read
    // afterwards shows that the refused release left the context usable.
    EXPECT_EQ(gdi::ReleaseDC(window + 1, dc), 0);
    EXPECT_EQ(gdi::GetTextColor(dc), BLACK);
}

TEST_F(Handles, FreedSlotsComeBackWithNewHandles) {
    std::vector<HBRUSH> seen;
    // Each round frees its brush before the next is made, so no more than one of these brushes
    // exists at a time. Each new handle must still differ from all the earlier ones, or an old
    // copy could reach a newer object.
    for (int k = 0; k < 600; ++k) {
        const HBRUSH brush = gdi::CreateSolidBrush(RED);
        ASSERT_NE(brush, 0);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), brush), 0) << k;
        seen.push_back(brush);
        ASSERT_EQ(gdi::DeleteObject(brush), 1);
        const RECT rect{0, 0, 1, 1};
        // The handle was deleted just above, so the fill must answer 0. The count after the loop
        // confirms that no red pixel was drawn in any round.
        EXPECT_EQ(gdi::FillRect(dc, &rect, brush), 0);
    }
    EXPECT_EQ(PointsOf(RED).size(), 0u);
}

// Handles of different kinds convert to one another here, so the compiler accepts a pen where a
// brush is wanted. The refusal therefore has to come from the call itself, at run time.
TEST_F(Handles, AHandleOfAnotherKindIsRefused) {
    const HPEN pen = gdi::CreatePen(PS_SOLID, 1, RED);
    const HBRUSH brush = gdi::CreateSolidBrush(RED);
    const RECT rect{0, 0, 5, 5};
    EXPECT_EQ(gdi::FillRect(dc, &rect, pen), 0);
    EXPECT_EQ(gdi::SelectObject(dc, dc), 0);
    EXPECT_EQ(gdi::SetTextColor(brush, RED), gdi::CLR_INVALID);
    EXPECT_EQ(gdi::DeleteObject(dc), 0);
    // A bare number that no create call in this test answered is refused like a handle of the
    // wrong kind.
    EXPECT_EQ(gdi::SelectObject(dc, 0x1234), 0);
    EXPECT_EQ(PointsOf(RED).size(), 0u);
}

TEST_F(Handles, StockObjectsAreNotDeleted) {
    const HGDIOBJ white = gdi::GetStockObject(gdi::WHITE_BRUSH);
    // Deleting a stock object answers 1, as for a success, yet the object stays: the fill that
    // follows still works with the same handle.
    EXPECT_EQ(gdi::DeleteObject(white), 1);
    const RECT rect{0, 0, 2, 2};
    EXPECT_NE(gdi::FillRect(dc, &rect, white), 0);
    // The right and bottom edges of a rectangle are not filled, so (1, 1) is the last pixel inside
    // {0, 0, 2, 2}.
    EXPECT_EQ(At(1, 1), WHITE);
}

TEST_F(Handles, AnObjectSelectedIntoAContextIsNotDeleted) {
    const HPEN pen = gdi::CreatePen(PS_SOLID, 1, RED);
    const HGDIOBJ black = gdi::SelectObject(dc, pen);
    // The deletion fails while the pen is selected, and the line drawn next shows that the pen
    // still works.
    EXPECT_EQ(gdi::DeleteObject(pen), 0);
    gdi::LineTo(dc, 2, 0);
    // The line runs from (0, 0) towards (2, 0) and leaves out its end point, so it colours pixels
    // 0 and 1.
    EXPECT_EQ(PointsOf(RED).size(), 2u);
    // Selecting the former pen again frees the red one, and only then does the deletion succeed.
    gdi::SelectObject(dc, black);
    EXPECT_EQ(gdi::DeleteObject(pen), 1);
}

TEST_F(Handles, OnlySolidOnePixelPensAreMade) {
    // Width 0 is accepted as well as 1. Width 2 and a style other than PS_SOLID answer 0 instead
    // of a pen.
    EXPECT_NE(gdi::CreatePen(PS_SOLID, 0, RED), 0);
    EXPECT_NE(gdi::CreatePen(PS_SOLID, 1, RED), 0);
    EXPECT_EQ(gdi::CreatePen(PS_SOLID, 2, RED), 0);
    EXPECT_EQ(gdi::CreatePen(1, 1, RED), 0);
}

TEST_F(Handles, ObjectsAreCountedByKindStockOnesAmongThem) {
    // The counts include objects that exist already, so the test compares differences from this
    // starting point and not fixed totals.
    const gdi::ObjectCounts before = gdi::CountObjects();
    const HPEN pen = gdi::CreatePen(PS_SOLID, 1, RED);
    const HBRUSH brush = gdi::CreateSolidBrush(RED);
    const HDC second = gdi::GetDC(window);
    const gdi::ObjectCounts during = gdi::CountObjects();
    EXPECT_EQ(during.contexts, before.contexts + 1);
    EXPECT_EQ(during.pens, before.pens + 1);
    EXPECT_EQ(during.brushes, before.brushes + 1);
    EXPECT_EQ(during.fonts, before.fonts);
    gdi::ReleaseDC(window, second);
    gdi::DeleteObject(pen);
    gdi::DeleteObject(brush);
    const gdi::ObjectCounts after = gdi::CountObjects();
    EXPECT_EQ(after.contexts, before.contexts);
    EXPECT_EQ(after.pens, before.pens);
    EXPECT_EQ(after.brushes, before.brushes);
}

TEST_F(Handles, ResetFreesAllButTheStockObjects) {
    const HBRUSH brush = gdi::CreateSolidBrush(RED);
    const HGDIOBJ systemFont = gdi::GetStockObject(SYSTEM_FONT);
    gdi::Reset();
    EXPECT_EQ(gdi::GetTextColor(dc), gdi::CLR_INVALID);
    EXPECT_EQ(gdi::DeleteObject(brush), 0);
    // The reset made the fixture's context stale, so a new one is needed before anything can be
    // selected.
    dc = gdi::GetDC(window);
    EXPECT_EQ(gdi::SelectObject(dc, gdi::GetStockObject(SYSTEM_FONT)), gdi::GetStockObject(SYSTEM_FONT));
    // The handle taken before the reset is only checked for not being null. The comparison above
    // uses handles asked for after the reset.
    EXPECT_NE(systemFont, 0);
}

}  // namespace
}  // namespace seams
