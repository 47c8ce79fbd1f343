// The standard properties the reference host implements itself.
#include <gtest/gtest.h>

#include <string>

#include "host_properties/host_properties_fixture.h"
#include "platform/common/gdi/gdi.h"
#include "platform/common/user/user.h"
#include "support/case_names.h"

namespace {

using test_support::PrintTo;

namespace host = platform::host;
namespace gdi = platform::gdi;
namespace user = platform::user;

// A property's value on a new control, the value assigned and the value read afterwards. The first
// pins down the default; the last differs from the assigned one where the host converts, as when
// Visible is set to 1 and reads -1.
struct KeptValue {
    const char* name;
    WORD mode;
    PropertyValue before;
    PropertyValue set;
    PropertyValue after;
};

class KeptStandardValues : public HostProperties, public testing::WithParamInterface<KeptValue> {};

TEST_P(KeptStandardValues, ReadBackAndTheControlIsTold) {
    const KeptValue& c = GetParam();
    HCTL control = Create(c.mode);
    EXPECT_EQ(Read(control, c.name), c.before);
    ASSERT_EQ(host_.SetProperty(control, c.name, std::nullopt, c.set), 0);
    EXPECT_EQ(Read(control, c.name), c.after);
    WORD number = *host_.PropertyNumber(control, c.name);
    // Both messages show up at the spy, because the control leaves these properties to default
    // processing.
    EXPECT_TRUE(Reached(HM_CHECKPROPERTY, number));
    EXPECT_TRUE(Reached(HM_SETPROPERTY, number));
}

// Index and CtlName are set at design time, as the host refuses them at run time. The colour has
// three different parts, 1 + 2 * 256 + 3 * 65536 = 197121, so parts in the wrong order would be
// noticed.
INSTANTIATE_TEST_SUITE_P(
    Standard, KeptStandardValues,
    testing::Values(KeptValue{"Enabled", MODE_RUN, LONG{-1}, LONG{0}, LONG{0}},
                    KeptValue{"Visible", MODE_RUN, LONG{-1}, LONG{1}, LONG{-1}},
                    KeptValue{"TabStop", MODE_RUN, LONG{-1}, std::string("0"), LONG{0}},
                    KeptValue{"Tag", MODE_RUN, std::string(), std::string("a note"), std::string("a note")},
                    KeptValue{"TabIndex", MODE_RUN, LONG{0}, LONG{3}, LONG{3}},
                    KeptValue{"HelpContextID", MODE_RUN, LONG{0}, LONG{77}, LONG{77}},
                    KeptValue{"DragMode", MODE_RUN, LONG{0}, LONG{1}, LONG{1}},
                    KeptValue{"DragIcon", MODE_RUN, LONG{0}, LONG{5}, LONG{5}},
                    KeptValue{"MousePointer", MODE_RUN, LONG{0}, LONG{12}, LONG{12}},
                    KeptValue{"FontItalic", MODE_RUN, LONG{0}, LONG{-1}, LONG{-1}},
                    KeptValue{"FontUnderline", MODE_RUN, LONG{0}, LONG{-1}, LONG{-1}},
                    KeptValue{"FontStrikethru", MODE_RUN, LONG{0}, LONG{-1}, LONG{-1}},
                    KeptValue{"ForeColor", MODE_RUN, LONG{0}, LONG{RGB(1, 2, 3)}, LONG{RGB(1, 2, 3)}},
                    KeptValue{"Index", MODE_DESIGN, LONG{0}, LONG{2}, LONG{2}},
                    KeptValue{"CtlName", MODE_DESIGN, std::string("Klova1"), std::string("Names"),
                              std::string("Names")}),
    test_support::CaseNames{});

TEST_F(HostProperties, WindowAndParentAreTheHandles) {
    HCTL control = CreateRun();
    EXPECT_EQ(Read(control, "hWnd"), PropertyValue{LONG{Window(control)}});
    EXPECT_EQ(Read(control, "Parent"), PropertyValue{LONG{form_}});
}

TEST_F(HostProperties, ANewNameIsWhatTheControlReads) {
    HCTL control = Create(MODE_DESIGN);
    DWORD before = 0;
    // The name arrives as a string handle in the DWORD. Renaming makes a new string and destroys
    // the old one, so a handle fetched earlier must not be used after a rename.
    HostGetControlProperty(control, PROPERTY_CTLNAME, &before);
    ASSERT_EQ(host_.SetProperty(control, "CtlName", std::nullopt, "Renamed"), 0);  // a literal is a text value
    EXPECT_EQ(host_.ControlName(control), "Renamed");
    DWORD after = 0;
    HostGetControlProperty(control, PROPERTY_CTLNAME, &after);
    EXPECT_EQ(host_.StringText(after), "Renamed");
    EXPECT_FALSE(host_.IsString(before));
}

// ---- Colours ----

TEST_F(HostProperties, BackColorPaintsTheControlAtOnce) {
    HCTL control = CreateRun();
    // Puts the white background down first, so that the blue found later must come from another
    // paint.
    Send(control, WM_PAINT);
    EXPECT_EQ(gdi::GetWindowPixel(Window(control), 5, 100), RGB(255, 255, 255));
    ASSERT_EQ(host_.SetProperty(control, "BackColor", std::nullopt, LONG{RGB(0, 0, 200)}), 0);
    // No WM_PAINT was sent since the set: the window has been repainted by the time SetProperty
    // returns.
    EXPECT_EQ(gdi::GetWindowPixel(Window(control), 5, 100), RGB(0, 0, 200)) << "repainted with the new brush";
    EXPECT_EQ(Read(control, "BackColor"), PropertyValue{LONG{RGB(0, 0, 200)}});
    EXPECT_EQ(host_.BackColor(control), RGB(0, 0, 200));
}

TEST_F(HostProperties, ForeColorPaintsTheText) {
    HCTL control = CreateRun();
    AddLines(control, {"WWWWWW"});
    ASSERT_EQ(host_.SetProperty(control, "ForeColor", std::nullopt, LONG{RGB(200, 0, 0)}), 0);
    const INT16 rowHeight = static_cast<INT16>(Record(control).RowHeight);
    // A height of 0 would leave the loop below without a pixel to look at, and the test would fail
    // for a misleading reason.
    ASSERT_GT(rowHeight, 0);
    int red = 0;
    // Looks through the first row's left 60 pixels for the exact colour. One match is enough, so
    // the test does not depend on the shapes of the letters.
    for (INT16 y = 0; y < rowHeight; ++y)
        for (INT16 x = 0; x < 60; ++x) red += gdi::GetWindowPixel(Window(control), x, y) == RGB(200, 0, 0);
    EXPECT_GT(red, 0);
}

// ---- Fonts ----

TEXTMETRIC MetricsOf(HWND window, HFONT font) {
    TEXTMETRIC metrics{};
    HDC context = gdi::GetDC(window);
    // SelectObject answers 0 for a handle that is no longer a font, which tells a deleted font
    // from a live one.
    EXPECT_NE(gdi::SelectObject(context, font), 0) << "font " << font << " is alive";
    gdi::GetTextMetrics(context, &metrics);
    gdi::ReleaseDC(window, context);
    return metrics;
}

TEST_F(HostProperties, FontPropertiesGiveTheControlANewFont) {
    HCTL control = CreateRun();
    EXPECT_EQ(+Record(control).Font, 0) << "no font until one is set";
    ASSERT_EQ(host_.SetProperty(control, "FontName", std::nullopt, std::string("DejaVu Sans Mono")), 0);
    ASSERT_EQ(host_.SetProperty(control, "FontSize", std::nullopt, LONG{12}), 0);
    HFONT sized = Record(control).Font;
    ASSERT_NE(sized, 0);
    // A point is 1/72 inch, so the height is 12 * 96 / 72 = 16 pixels. The host's font is a
    // separate one, so the two are compared by their metrics and not by handle.
    HFONT expected = gdi::CreateFont("DejaVu Sans Mono", 16, false);  // 12 points at 96 dots per inch
    TEXTMETRIC got = MetricsOf(Window(control), sized);
    TEXTMETRIC want = MetricsOf(Window(control), expected);
    EXPECT_EQ(got.tmHeight, want.tmHeight);
    EXPECT_EQ(got.tmAveCharWidth, want.tmAveCharWidth);
    EXPECT_EQ(Read(control, "FontSize"), PropertyValue{LONG{12}});
    EXPECT_EQ(Read(control, "FontName"), PropertyValue{std::string("DejaVu Sans Mono")});

    ASSERT_EQ(host_.SetProperty(control, "FontBold", std::nullopt, LONG{-1}), 0);
    HFONT bold = Record(control).Font;
    EXPECT_NE(bold, sized);
    HDC context = gdi::GetDC(Window(control));
    // The host deletes the old font when it gives the control another, so a font handle read from
    // the record is good only until the next change of name, size or weight.
    EXPECT_EQ(gdi::SelectObject(context, sized), 0) << "the replaced font was deleted";
    gdi::ReleaseDC(Window(control), context);

    ASSERT_EQ(host_.SetProperty(control, "FontItalic", std::nullopt, LONG{-1}), 0);
    EXPECT_EQ(+Record(control).Font, bold) << "italic is only kept";
    // The test created this font itself, so it also deletes it.
    gdi::DeleteObject(expected);
}

TEST_F(HostProperties, AFaceThatCannotBeHadIsRefused) {
    HCTL control = CreateRun();
    // Gives the control a font first, so there is a handle that the refused name must leave in
    // place.
    ASSERT_EQ(host_.SetProperty(control, "FontSize", std::nullopt, LONG{9}), 0);
    HFONT font = Record(control).Font;
    EXPECT_EQ(host_.SetProperty(control, "FontName", std::nullopt, std::string("No Such Face")),
              host::ERR_INVALID_PROPERTY_VALUE);
    EXPECT_EQ(+Record(control).Font, font);
    EXPECT_EQ(Read(control, "FontName"), PropertyValue{std::string("DejaVu Sans")});
    EXPECT_FALSE(Reached(HM_SETPROPERTY, 7));
}

// ---- Place on the form ----

struct Place {
    INT16 left, top, width, height;
};

// Gives the window's outer rectangle in the coordinates of the form's client area, which are the
// ones that Left and Top use.
Place PlaceOf(HWND window, HWND form) {
    RECT outer;
    user::GetWindowRect(window, &outer);
    POINT origin{outer.left, outer.top};
    // Moves just the corner from screen to form coordinates. Width and height are differences, so
    // they can be taken from the screen rectangle.
    user::ScreenToClient(form, &origin);
    return Place{origin.x, origin.y, static_cast<INT16>(outer.right - outer.left),
                 static_cast<INT16>(outer.bottom - outer.top)};
}

TEST_F(HostProperties, LeftTopWidthAndHeightMoveTheWindow) {
    HCTL control = CreateRun();
    ASSERT_EQ(host_.SetProperty(control, "NoResize", std::nullopt, LONG{-1}), 0);  // no fitting to whole rows
    ASSERT_EQ(host_.SetProperty(control, "Left", std::nullopt, 30), 0);
    ASSERT_EQ(host_.SetProperty(control, "Top", std::nullopt, LONG{45}), 0);
    ASSERT_EQ(host_.SetProperty(control, "Width", std::nullopt, LONG{150}), 0);
    ASSERT_EQ(host_.SetProperty(control, "Height", std::nullopt, LONG{77}), 0);
    // Looked at after the four sets together, so one that disturbed an earlier one would show.
    Place place = PlaceOf(Window(control), form_);
    EXPECT_EQ(place.left, 30);
    EXPECT_EQ(place.top, 45);
    EXPECT_EQ(place.width, 150);
    EXPECT_EQ(place.height, 77);
    EXPECT_EQ(Read(control, "Left"), PropertyValue{LONG{30}});
    EXPECT_EQ(Read(control, "Height"), PropertyValue{LONG{77}});
    EXPECT_EQ(+Record(control).SizeChanged, 1) << "the control heard WM_SIZE";
}

TEST_F(HostProperties, HeightReadsTheWindowAsTheControlFittedIt) {
    HCTL control = CreateRun();
    ASSERT_EQ(host_.SetProperty(control, "Height", std::nullopt, LONG{101}), 0);
    Send(control, WM_PAINT);
    // Taken from the window and not worked out, since it depends on the height of a row in the
    // current font.
    const INT16 fitted = PlaceOf(Window(control), form_).height;
    // This needs a height that does not already come out at whole rows; with a font where 101 did,
    // the test would fail here.
    EXPECT_NE(fitted, 101) << "the paint fits the window to whole rows";
    // The host answers with the window's present height and not with the 101 it was given.
    EXPECT_EQ(Read(control, "Height"), PropertyValue{LONG{fitted}});
}

}  // namespace
