// A picture of a run-mode control for a person to look at: Three D rows,
// tab stops, a selected line with the focus on it, both scroll bars.
#include "platform/common/gdi/gdi.h"
#include "store/list_options.h"
#include "view/paint_fixture.h"

using namespace klova;

namespace {

TEST_F(PaintTest, WritesAThreeDScreenshotWithTabStopsAndASelectedLine) {
    CreateControl(260, 130);
    Record()->ListStyle = LIST_STYLE_THREE_D;
    Record()->HScroll = 1;
    const INT16 stops[] = {12, 20};
    SetTabStops(stops);
    const char* rows[] = {
        "Name\tSize\tKind", "alpha.txt\t12\tText",  "beta\t7\tFolder", "gamma.dat\t1024\tData",
        "delta\t0\tEmpty",  "epsilon.log\t88\tLog", "zeta\t3\tText",   "eta is a rather long line\t5\tText",
    };
    for (const char* row : rows) Append(row);
    Select(2);
    Record()->ListIndex = 2;
    Record()->HasFocus = 1;

    Paint();
    Paint();  // after the bars settled

    EXPECT_TRUE(platform::gdi::WriteWindowPng(window_, ScreenshotPath("three_d_tabs.png")));
}

}  // namespace
