/*
 * Drives the control's paint code directly and turns what its window shows into pixel arrays that
 * tests can compare. CreateControl has to come first, since it fills control_ and window_, on
 * which the other PaintTest helpers work. A test then changes the record or the list, calls Paint
 * and takes a Capture, and compares that with a Reference drawn by plain drawing calls. Reference
 * draws in the same window, so a paint must be captured before the first Reference is made.
 */
#include "view/paint_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/common/gdi/gdi.h"
#include "platform/common/user/user.h"
#include "store/line_store.h"
#include "store/lines.h"
#include "view/paint_control.h"

namespace gdi = platform::gdi;
namespace user = platform::user;

// An empty range counts as uniform. The range must lie within the snapshot, because At checks no
// bounds.
bool Snapshot::Uniform(INT16 left, INT16 top, INT16 right, INT16 bottom, COLORREF colour) const {
    for (INT16 y = top; y < bottom; ++y)
        for (INT16 x = left; x < right; ++x)
            if (At(x, y) != colour) return false;
    return true;
}

bool Snapshot::Contains(COLORREF colour) const {
    return std::ranges::find(pixels, colour) != pixels.end();
}

// Snapshots of different widths never match. Heights are not compared, so both snapshots must
// reach down to bottom.
bool Snapshot::SameRows(const Snapshot& other, INT16 top, INT16 bottom) const {
    if (width != other.width) return false;
    for (INT16 y = top; y < bottom; ++y)
        for (INT16 x = 0; x < width; ++x)
            if (At(x, y) != other.At(x, y)) return false;
    return true;
}

void PaintTest::CreateControl(INT16 width, INT16 height, test_support::Caller caller) {
    const test_support::CalledFrom trace(caller, "CreateControl");
    const platform::host::ControlCreation made =
        host_.CreateControl(form_, "KlovaBox", "", CONTROL_X, CONTROL_Y, width, height);
    ASSERT_NE(made.control, 0u);
    control_ = made.control;
    window_ = host_.ControlWindow(control_);
}

void PaintTest::UseMonoFont() {
    Record()->Font = gdi::CreateFont("DejaVu Sans Mono", 14, false);
}

// The stops are given in columns. Setting TabsChanged makes the next paint convert them to pixels.
// There must be no more stops than TabStops has room for, as the copy does not check.
void PaintTest::SetTabStops(std::span<const INT16> stops) {
    ControlRecord* record = Record();
    record->TabCount = static_cast<INT16>(stops.size());
    std::ranges::copy(stops, record->TabStops);
    record->TabsChanged = 1;
}

void PaintTest::AppendLines(LONG count, const std::string& prefix, test_support::Caller caller) {
    const test_support::CalledFrom trace(caller, "AppendLines");
    for (LONG i = 0; i < count; ++i) Append(prefix + std::to_string(i));
}

void PaintTest::Append(const std::string& text, test_support::Caller caller) {
    const test_support::CalledFrom trace(caller, "Append");
    ASSERT_EQ(AppendLine(ControlRef(window_, control_), text.c_str()), 0) << text;
}

void PaintTest::Select(LONG line, test_support::Caller caller) {
    const test_support::CalledFrom trace(caller, "Select");
    ControlRecord* record = Record();
    BlockRecord* block = LockBlockBuffer(record->BlockBuffer);
    ASSERT_TRUE(PageInBlock(0, line, *record, block));
    block->SelectedFlag[line % LINES_PER_BLOCK] = 1;
    block->BlockDirty = 1;
    GlobalUnlock(record->BlockBuffer);
}

void PaintTest::Paint() const {
    PaintControl(ControlRef(window_, control_));
}

void PaintTest::Smear() const {
    HDC dc = gdi::GetDC(window_);
    HBRUSH brush = gdi::CreateSolidBrush(SMEAR);
    RECT client;
    user::GetClientRect(window_, &client);
    gdi::FillRect(dc, &client, brush);
    // FillRect takes the brush as an argument and it was never selected into the context, so it
    // can be deleted before the release.
    gdi::DeleteObject(brush);
    gdi::ReleaseDC(window_, dc);
}

Snapshot PaintTest::Capture() const {
    RECT client;
    user::GetClientRect(window_, &client);
    Snapshot shot;
    shot.width = client.right;
    shot.height = client.bottom;
    // Row by row and left to right, the order At relies on when it looks up y * width + x.
    for (INT16 y = 0; y < shot.height; ++y)
        for (INT16 x = 0; x < shot.width; ++x) shot.pixels.push_back(gdi::GetWindowPixel(window_, x, y));
    return shot;
}

Snapshot PaintTest::Reference(std::span<const TextPiece> pieces, INT16 y, COLORREF fore, COLORREF back) const {
    HDC dc = gdi::GetDC(window_);
    const HFONT font = Record()->Font;
    // With no font in the record, the text is drawn in the font the context starts with.
    if (font != 0) gdi::SelectObject(dc, font);
    HBRUSH brush = gdi::CreateSolidBrush(back);
    RECT client;
    user::GetClientRect(window_, &client);
    gdi::FillRect(dc, &client, brush);
    gdi::SetTextColor(dc, fore);
    gdi::SetBkColor(dc, back);
    for (const TextPiece& piece : pieces)
        gdi::TextOut(dc, piece.x, y, piece.text.c_str(), static_cast<INT16>(piece.text.size()));
    // The record goes on using its font, so the font is taken out of the context before that is
    // released.
    gdi::SelectObject(dc, gdi::GetStockObject(SYSTEM_FONT));
    gdi::DeleteObject(brush);
    gdi::ReleaseDC(window_, dc);
    return Capture();
}

Snapshot PaintTest::Reference(const std::string& text, INT16 y, COLORREF fore, COLORREF back) const {
    const TextPiece piece{text, 0};
    return Reference(std::span<const TextPiece>(&piece, 1), y, fore, back);
}

// Measures the window rectangle, which takes in a horizontal scroll bar, unlike the client area
// that Capture reads: six rows of 16 above a 17-pixel bar give 113 here and 96 there.
INT16 PaintTest::OuterHeight() const {
    RECT outer;
    user::GetWindowRect(window_, &outer);
    return static_cast<INT16>(outer.bottom - outer.top);
}

std::string ScreenshotPath(const std::string& fileName) {
    const char* configured = std::getenv("KLOVA_SCREENSHOT_DIR");
    const std::filesystem::path directory = configured != nullptr ? configured : "screenshots";
    // Makes missing parent directories too, accepts one that exists, and throws if it cannot make
    // one.
    std::filesystem::create_directories(directory);
    return (directory / fileName).string();
}
