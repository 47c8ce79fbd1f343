/*
 * Tests how a control turns the text of its Tabs property into stops, and how a message carrying
 * an array of stops rewrites that text. The tests create a run-mode control, send it one of the
 * two messages and then look straight into its record for the count, the stops and the text. The
 * two inputs are scaled differently: numbers in the text are stored as they stand, while array
 * values are stored times four.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/far_bytes.h"
#include "host/messages.h"
#include "support/klova_control_fixture.h"

namespace {

class TabStops : public KlovaControlTest {
protected:
    void SetUp() override {
        KlovaControlTest::SetUp();
        control_ = CreateRun();
    }
    void SetTabsText(const std::string& text) {
        const driver::FarBytes far(text);
        Send(control_, HM_SETPROPERTY, PROPERTY_TABS, far.lParam());
    }
    std::vector<INT16> Stops() {
        ControlRecord& r = Record(control_);
        std::vector<INT16> stops;
        // Entries at TabCount and beyond are not stops, though they may still hold older values.
        for (int i = 0; i < r.TabCount; ++i) stops.push_back(r.TabStops[i]);
        return stops;
    }
    // No stops are handed over as no array at all.
    LONG SetTabStops(const std::vector<INT16>& values) {
        if (values.empty()) return Send(control_, LM_SETTABSTOPS, 0, 0);
        const char* bytes = reinterpret_cast<const char*>(values.data());
        const driver::FarBytes far(std::vector<char>(bytes, bytes + values.size() * sizeof(INT16)));
        return Send(control_, LM_SETTABSTOPS, static_cast<WPARAM>(values.size()), far.lParam());
    }
    std::string TabsText() { return host_.StringText(Record(control_).Tabs); }
    HCTL control_ = 0;
};

TEST_F(TabStops, TabsTextBecomesStops) {
    struct Case {
        std::string text;
        std::vector<INT16> stops;
    };
    // An entry with nothing between its commas makes no stop, but "x" makes a 0 and "12abc" a 12.
    // 70000 wraps to 70000 - 65536 = 4464, stops after the twentieth are dropped, and 76 spaces
    // plus "123" make up the 79 characters that are read.
    const Case cases[] = {
        {"", {}},
        {"8, 16", {8, 16}},
        {"8,,16", {8, 16}},
        {",8,16,", {8, 16}},
        {",,,", {}},
        {" -4,+7, x, 12abc", {-4, 7, 0, 12}},
        {"\t1,\n2,\r3,\f4,\v5, \t\n6", {1, 2, 3, 4, 5, 6}},
        {"70000", {4464}},
        {"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22", {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                                      11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {std::string(76, ' ') + "123456", {123}},
    };
    for (const Case& c : cases) {
        SetTabsText(c.text);
        EXPECT_EQ(Stops(), c.stops) << '"' << c.text << '"';
        EXPECT_EQ(+Record(control_).TabsChanged, 1);
    }
}

TEST_F(TabStops, LaterEntriesKeepTheirValuesButAnEmptyTextClearsAll) {
    SetTabsText("1, 2, 3");
    // Writes entry 0 and sets the count to 1, so the 2 stays behind the count.
    SetTabsText("9");
    EXPECT_EQ(+Record(control_).TabStops[1], 2);
    SetTabsText("");
    EXPECT_EQ(+Record(control_).TabStops[1], 0);
}

TEST_F(TabStops, ArrayStopsAreFourTimesTheValuesAndRewriteTheText) {
    EXPECT_EQ(SetTabStops({10, 20}), 1);
    EXPECT_EQ(Stops(), (std::vector<INT16>{40, 80}));
    EXPECT_EQ(TabsText(), "40, 80");
    EXPECT_EQ(+Record(control_).TabStops[2], 0);
    HSZ previous = Record(control_).Tabs;
    EXPECT_EQ(SetTabStops({}), 1);
    EXPECT_FALSE(host_.IsString(previous)) << "the old text is destroyed";
    EXPECT_EQ(TabsText(), "");
    EXPECT_EQ(+Record(control_).TabCount, 0);
}

TEST_F(TabStops, TheWrittenTextReadsBackAsTheSameStops) {
    SetTabStops({3, -2, 9000});
    std::vector<INT16> stops = Stops();
    // 9000 times four is 36000, which wraps to 36000 - 65536 = -29536. The text holds the wrapped
    // number and is not scaled again, so the stops survive the round trip.
    EXPECT_EQ(stops, (std::vector<INT16>{12, -8, -29536}));
    SetTabsText(TabsText());
    EXPECT_EQ(Stops(), stops);
}

}  // namespace
