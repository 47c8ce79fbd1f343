// A bordered top-level window 100 x 60 at 0,0 (client 98 x 58) with a
// bordered child 50 x 40 at 20,10 of its client area (the child's client,
// 48 x 38, at 21,11 of the parent's), and what of the top window's client
// area a test paints red.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>

#include "platform/common/gdi/gdi.h"
#include "platform/common/platform.h"
#include "platform/common/user/user.h"

namespace seams {

// The red part of the top window's client area: its bounding box and count.
using RedArea = std::pair<std::array<int, 4>, int>;

class WindowDC : public testing::Test {
protected:
    static constexpr COLORREF RED = RGB(255, 0, 0);
    static constexpr INT16 TOP_CLIENT_WIDTH = 98;
    static constexpr INT16 TOP_CLIENT_HEIGHT = 58;

    void SetUp() override {
        ASSERT_TRUE(platform::user::RegisterClass({"GdiTestWindow", 0, &QuietProcedure}));
        top = platform::user::CreateWindow("GdiTestWindow", WS_BORDER, 0, 0, 100, 60, 0);
        child = platform::user::CreateWindow("GdiTestWindow", WS_CHILD | WS_BORDER, 20, 10, 50, 40, top);
        ASSERT_NE(child, 0);
    }

    // Fills all it can reach through a context of the window.
    static void FillAll(HDC dc) {
        const RECT everything{-1000, -1000, 1000, 1000};
        const HBRUSH red = platform::gdi::CreateSolidBrush(RED);
        platform::gdi::FillRect(dc, &everything, red);
        platform::gdi::DeleteObject(red);
    }
    RedArea Red() const {
        std::array<int, 4> box{TOP_CLIENT_WIDTH, TOP_CLIENT_HEIGHT, 0, 0};
        int count = 0;
        for (INT16 y = 0; y < TOP_CLIENT_HEIGHT; ++y) {
            for (INT16 x = 0; x < TOP_CLIENT_WIDTH; ++x) {
                if (platform::gdi::GetWindowPixel(top, x, y) != RED) continue;
                box = {std::min<int>(box[0], x), std::min<int>(box[1], y), std::max<int>(box[2], x + 1),
                       std::max<int>(box[3], y + 1)};
                ++count;
            }
        }
        return {box, count};
    }

    platform::Platform platform_;
    HWND top = 0;
    HWND child = 0;

private:
    static LRESULT QuietProcedure(HWND, UINT, WPARAM, LPARAM) { return 0; }
};

}  // namespace seams
