// Contexts and objects by handle: what a new context holds, and stale or
// foreign handles refused rather than followed.
#include <gtest/gtest.h>

#include "platform/common/gdi/handle_table.h"
#include "platform/reference/gdi/target_dc.h"
#include "target_fixture.h"

namespace {

using Handles = TargetFixture;

TEST_F(Handles, ANewContextHoldsTheStockObjectsAndColours) {
    EXPECT_EQ(gdi::SelectObject(dc, gdi::CreatePen(PS_SOLID, 1, RED)), gdi::GetStockObject(gdi::BLACK_PEN));
    EXPECT_EQ(gdi::SelectObject(dc, gdi::CreateSolidBrush(RED)), gdi::GetStockObject(gdi::WHITE_BRUSH));
    EXPECT_EQ(gdi::SelectObject(dc, gdi::CreateFont("DejaVu Sans", 12, false)), gdi::GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(gdi::GetTextColor(dc), BLACK);
    EXPECT_EQ(gdi::GetBkColor(dc), WHITE);
    EXPECT_EQ(gdi::MoveTo(dc, 1, 1), MAKELONG(0, 0));
}

TEST_F(Handles, SelectObjectAnswersThePreviousOfTheSameKind) {
    const HFONT font = gdi::CreateFont("DejaVu Sans", 12, false);
    const HPEN pen = gdi::CreatePen(PS_SOLID, 1, RED);
    const HGDIOBJ systemFont = gdi::SelectObject(dc, font);
    gdi::SelectObject(dc, pen);
    EXPECT_EQ(gdi::SelectObject(dc, systemFont), font);
}

TEST_F(Handles, ColourSettersAnswerThePreviousColour) {
    EXPECT_EQ(gdi::SetTextColor(dc, RED), BLACK);
    EXPECT_EQ(gdi::SetTextColor(dc, BLUE), RED);
    EXPECT_EQ(gdi::SetBkColor(dc, BLUE), WHITE);
    EXPECT_EQ(gdi::GetBkColor(dc), BLUE);
}

TEST_F(Handles, AReleasedContextIsRefused) {
    ASSERT_EQ(gdi::ReleaseDC(0, dc), 1);
    EXPECT_EQ(gdi::ReleaseDC(0, dc), 0);
    EXPECT_EQ(gdi::SetTextColor(dc, RED), gdi::CLR_INVALID);
    EXPECT_EQ(gdi::TextOut(dc, 0, 0, "x", 1), 0);
    const RECT rect{0, 0, 5, 5};
    EXPECT_EQ(gdi::FillRect(dc, &rect, gdi::CreateSolidBrush(RED)), 0);
    EXPECT_EQ(gdi::GetPixel(dc, 0, 0), gdi::CLR_INVALID);
    TEXTMETRIC tm{};
    EXPECT_EQ(gdi::GetTextMetrics(dc, &tm), 0);
    EXPECT_EQ(PointsOf(GREY).size(), framebuffer.pixels.size());
}

TEST_F(Handles, AContextIsReleasedOnlyForItsOwnWindow) {
    EXPECT_EQ(gdi::ReleaseDC(1, dc), 0);
    EXPECT_EQ(gdi::GetTextColor(dc), BLACK);
}

TEST_F(Handles, FreedSlotsComeBackWithNewHandles) {
    std::vector<HBRUSH> seen;
    for (int k = 0; k < 600; ++k) {
        const HBRUSH brush = gdi::CreateSolidBrush(RED);
        ASSERT_NE(brush, 0);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), brush), 0) << k;
        seen.push_back(brush);
        ASSERT_EQ(gdi::DeleteObject(brush), 1);
        const RECT rect{0, 0, 1, 1};
        EXPECT_EQ(gdi::FillRect(dc, &rect, brush), 0);
    }
    EXPECT_EQ(PointsOf(RED).size(), 0u);
}

TEST_F(Handles, AHandleOfAnotherKindIsRefused) {
    const HFONT font = gdi::CreateFont("DejaVu Sans", 12, false);
    const HBRUSH brush = gdi::CreateSolidBrush(RED);
    const RECT rect{0, 0, 5, 5};
    EXPECT_EQ(gdi::FillRect(dc, &rect, font), 0);
    EXPECT_EQ(gdi::SelectObject(dc, dc), 0);
    EXPECT_EQ(gdi::SetTextColor(brush, RED), gdi::CLR_INVALID);
    EXPECT_EQ(gdi::DeleteObject(dc), 0);
    EXPECT_EQ(gdi::SelectObject(dc, 0x1234), 0);
    EXPECT_EQ(PointsOf(RED).size(), 0u);
}

TEST_F(Handles, StockObjectsAreNotDeleted) {
    const HGDIOBJ white = gdi::GetStockObject(gdi::WHITE_BRUSH);
    EXPECT_EQ(gdi::DeleteObject(white), 1);
    const RECT rect{0, 0, 2, 2};
    EXPECT_EQ(gdi::FillRect(dc, &rect, white), 1);
    EXPECT_EQ(At(1, 1), WHITE);
}

TEST_F(Handles, AnObjectSelectedIntoAContextIsNotDeleted) {
    const HPEN pen = gdi::CreatePen(PS_SOLID, 1, RED);
    const HGDIOBJ black = gdi::SelectObject(dc, pen);
    EXPECT_EQ(gdi::DeleteObject(pen), 0);
    gdi::LineTo(dc, 2, 0);
    EXPECT_EQ(PointsOf(RED).size(), 2u);
    gdi::SelectObject(dc, black);
    EXPECT_EQ(gdi::DeleteObject(pen), 1);
}

TEST_F(Handles, OnlySolidOnePixelPensAreMade) {
    EXPECT_NE(gdi::CreatePen(PS_SOLID, 0, RED), 0);
    EXPECT_EQ(gdi::CreatePen(PS_SOLID, 2, RED), 0);
    EXPECT_EQ(gdi::CreatePen(1, 1, RED), 0);
}

TEST_F(Handles, ResetFreesAllButTheStockObjects) {
    const HBRUSH brush = gdi::CreateSolidBrush(RED);
    const HGDIOBJ systemFont = gdi::GetStockObject(SYSTEM_FONT);
    gdi::Reset();
    EXPECT_EQ(gdi::GetTextColor(dc), gdi::CLR_INVALID);
    EXPECT_EQ(gdi::DeleteObject(brush), 0);
    EXPECT_EQ(gdi::GetStockObject(SYSTEM_FONT), systemFont);
    const HDC fresh = gdi::CreateTargetDC({&framebuffer, {0, 0}, {0, 0, 40, 30}});
    EXPECT_EQ(gdi::SelectObject(fresh, systemFont), systemFont);
}

TEST_F(Handles, NoContextOverNoPixels) {
    EXPECT_EQ(gdi::CreateTargetDC({}), 0);
}

TEST(HandleTable, AFullTableAnswersZero) {
    platform::gdi::HandleTable<int> table(platform::gdi::HandleKind::Pen);
    std::vector<WORD> handles;
    for (WORD handle = table.Add(0); handle != 0; handle = table.Add(0)) handles.push_back(handle);
    EXPECT_EQ(handles.size(), 256u);
    ASSERT_TRUE(table.Remove(handles[7]));
    const WORD again = table.Add(1);
    EXPECT_NE(again, 0);
    EXPECT_NE(again, handles[7]);
    EXPECT_EQ(table.Find(handles[7]), nullptr);
    EXPECT_EQ(*table.Find(again), 1);
}

}  // namespace
