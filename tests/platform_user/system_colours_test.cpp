// System colours at their Windows 3.1 defaults.
#include "seams/recording_window.h"
#include "support/case_names.h"

namespace user_test {
namespace {

using test_support::PrintTo;

// Checks GetSysColor against a fixed table: each ColourCase pairs an index with the colour
// expected for it, and one parameterised test runs once per row.
struct ColourCase {
    const char* name;
    INT16 index;
    COLORREF colour;

    // Puts the index beside the name, so that a case shows both which colour was meant and which
    // number was passed to GetSysColor.
    std::string Description() const { return std::string(name) + " (colour " + std::to_string(index) + ")"; }
};

class SysColorTest : public testing::TestWithParam<ColourCase> {};

TEST_P(SysColorTest, DefaultColour) {
    EXPECT_EQ(user::GetSysColor(GetParam().index), GetParam().colour);
}

// To cover another colour, add a row here; the test body stays as it is. The last argument names
// the cases for gtest, which needs names that are unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Defaults, SysColorTest,
                         testing::Values(ColourCase{"Highlight", COLOR_HIGHLIGHT, RGB(0, 0, 128)},
                                         ColourCase{"HighlightText", COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)},
                                         ColourCase{"Window", user::COLOR_WINDOW, RGB(255, 255, 255)},
                                         ColourCase{"WindowText", user::COLOR_WINDOWTEXT, RGB(0, 0, 0)},
                                         ColourCase{"WindowFrame", user::COLOR_WINDOWFRAME, RGB(0, 0, 0)},
                                         ColourCase{"ScrollBar", user::COLOR_SCROLLBAR, RGB(192, 192, 192)},
                                         ColourCase{"ButtonFace", user::COLOR_BTNFACE, RGB(192, 192, 192)},
                                         ColourCase{"ButtonShadow", user::COLOR_BTNSHADOW, RGB(128, 128, 128)},
                                         ColourCase{"ButtonHighlight", user::COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)},
                                         ColourCase{"ButtonText", user::COLOR_BTNTEXT, RGB(0, 0, 0)}),
                         test_support::CaseNames{});

}  // namespace
}  // namespace user_test
