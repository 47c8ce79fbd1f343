// A context over a framebuffer the test owns: 40 x 30 pixels of grey, with a
// client area at 4,3 of which the part from 4,3 to 34,23 (30 x 20) is visible.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/common/gdi/gdi.h"
#include "platform/reference/gdi/framebuffer.h"
#include "platform/reference/gdi/target_dc.h"

namespace gdi = platform::gdi;

class TargetFixture : public testing::Test {
protected:
    static constexpr COLORREF GREY = RGB(128, 128, 128);
    static constexpr COLORREF RED = RGB(255, 0, 0);
    static constexpr COLORREF BLUE = RGB(0, 0, 255);
    static constexpr COLORREF BLACK = RGB(0, 0, 0);
    static constexpr COLORREF WHITE = RGB(255, 255, 255);
    static constexpr int ORIGIN_X = 4;
    static constexpr int ORIGIN_Y = 3;
    static constexpr int CLIENT_WIDTH = 30;
    static constexpr int CLIENT_HEIGHT = 20;

    void SetUp() override {
        framebuffer.Resize(40, 30, GREY);
        dc = gdi::CreateTargetDC({&framebuffer, {ORIGIN_X, ORIGIN_Y}, {4, 3, 34, 23}});
        ASSERT_NE(dc, 0);
    }
    void TearDown() override { gdi::Reset(); }

    // The pixel at a client point, read from the framebuffer itself.
    COLORREF At(int clientX, int clientY) const { return framebuffer.At(clientX + ORIGIN_X, clientY + ORIGIN_Y); }

    // The client points (inside the framebuffer) of the given colour.
    std::vector<POINT> PointsOf(COLORREF colour) const {
        std::vector<POINT> points;
        for (int y = -ORIGIN_Y; y < framebuffer.height - ORIGIN_Y; ++y)
            for (int x = -ORIGIN_X; x < framebuffer.width - ORIGIN_X; ++x)
                if (At(x, y) == colour) points.push_back({static_cast<INT16>(x), static_cast<INT16>(y)});
        return points;
    }

    gdi::Framebuffer framebuffer;
    HDC dc = 0;
};

inline bool operator==(const POINT& a, const POINT& b) {
    return a.x == b.x && a.y == b.y;
}
