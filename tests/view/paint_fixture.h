// The driver's Klova form in strict mode with one control on it, and ways to
// look at the control's pixels.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "driver/klova_form.h"
#include "host/vbapi.h"
#include "store/control_record.h"
#include "support/called_from.h"

// The client area's pixels at one moment.
struct Snapshot {
    INT16 width = 0;
    INT16 height = 0;
    std::vector<COLORREF> pixels;

    COLORREF At(INT16 x, INT16 y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    // Whether every pixel of [left, right) x [top, bottom) has this colour.
    bool Uniform(INT16 left, INT16 top, INT16 right, INT16 bottom, COLORREF colour) const;
    bool UniformRow(INT16 y, COLORREF colour) const { return Uniform(0, y, width, static_cast<INT16>(y + 1), colour); }
    bool Contains(COLORREF colour) const;
    // Whether rows [top, bottom) hold the same pixels in both.
    bool SameRows(const Snapshot& other, INT16 top, INT16 bottom) const;
};

// A piece of text drawn from x on.
struct TextPiece {
    std::string text;
    INT16 x = 0;
};

class PaintTest : public testing::Test {
protected:
    static constexpr INT16 CONTROL_X = 10;
    static constexpr INT16 CONTROL_Y = 10;
    // A colour no paint uses.
    static constexpr COLORREF SMEAR = RGB(255, 0, 255);
    static constexpr COLORREF WHITE = RGB(255, 255, 255);
    static constexpr COLORREF BLACK = RGB(0, 0, 0);
    static constexpr COLORREF NAVY = RGB(0, 0, 128);
    static constexpr COLORREF SHADOW_GREY = RGB(100, 100, 100);
    static constexpr COLORREF LIGHT_GREY = RGB(250, 250, 250);
    // DejaVu Sans Mono at 14 pixels: every character 8 pixels wide, 16 high.
    static constexpr INT16 MONO_AVERAGE = 8;
    static constexpr INT16 MONO_HEIGHT = 16;

    // The control, in run mode unless the host was set to another mode.
    void CreateControl(INT16 width, INT16 height, test_support::Caller caller = test_support::Caller::current());
    ControlRecord* Record() const { return DerefControlRecord(control_); }
    void UseMonoFont();
    void SetTabStops(std::span<const INT16> stops);
    void AppendLines(LONG count, const std::string& prefix = "Line ",
                     test_support::Caller caller = test_support::Caller::current());
    void Append(const std::string& text, test_support::Caller caller = test_support::Caller::current());
    void Select(LONG line, test_support::Caller caller = test_support::Caller::current());
    void Paint() const;
    // Paints the whole client area in SMEAR, so that what a paint leaves
    // alone shows.
    void Smear() const;

    Snapshot Capture() const;
    // What the client area shows with nothing but these pieces drawn at row
    // top y by the drawing layer itself, in the control's font, fore on back
    // and on a background of back. It replaces what the window showed.
    Snapshot Reference(std::span<const TextPiece> pieces, INT16 y, COLORREF fore, COLORREF back) const;
    Snapshot Reference(const std::string& text, INT16 y, COLORREF fore = BLACK, COLORREF back = WHITE) const;
    INT16 OuterHeight() const;

    driver::KlovaForm klova_{true, 400, 400};
    platform::host::ControlHost& host_ = klova_.Host();
    const HWND form_ = klova_.Form();
    HCTL control_ = 0;
    HWND window_ = 0;
};

// Where a test run leaves its screenshots: $KLOVA_SCREENSHOT_DIR, else
// screenshots/ under the working directory (under CTest: build/tests/).
// Made when missing.
std::string ScreenshotPath(const std::string& fileName);
