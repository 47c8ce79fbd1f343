// Where tabs go: explicit stops, equal spacing, past the last stop, from a
// tab origin, and for text that starts left of the origin.
#include "platform/common/gdi/tab_stops.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/case_names.h"

namespace {

using test_support::PrintTo;

using platform::gdi::TabStops;

// Asks TabStops where a tab at x leads and compares the answer with a worked number. With no
// stops, or a single one that is not positive, tabs go to multiples of the default spacing; a
// single positive stop repeats; several are used in turn, with the default spacing past the last.
// All of them count from the origin, and a position exactly at a stop moves on to the next.
struct TabCase {
    const char* name;
    std::vector<INT16> stops;
    int origin;
    int x;
    int expected;
};

constexpr int DEFAULT_SPACING = 64;  // eight average widths of 8

class TabStopCases : public testing::TestWithParam<TabCase> {};

TEST_P(TabStopCases, TabGoesToTheFirstStopBeyondThePosition) {
    const TabCase& c = GetParam();
    // An empty list goes in as a count of 0 with a null pointer.
    const TabStops stops(static_cast<INT16>(c.stops.size()), c.stops.empty() ? nullptr : c.stops.data(), c.origin,
                         DEFAULT_SPACING);
    EXPECT_EQ(stops.After(c.x), c.expected);
}

// With {30} and x at -45 the answer is -30, the next multiple upwards; a division that rounds
// towards zero would give 0. With {20, 50} from origin 10 the stops lie at 30 and 60, so 25 goes
// to 30. Past the last stop the multiples of 64 count from the origin and not from that stop: 50
// goes to 64, not 114, and 130 goes to 192.
INSTANTIATE_TEST_SUITE_P(Rules, TabStopCases,
                         testing::Values(TabCase{"NoStopsEveryEightAverageWidths", {}, 0, 10, 64},
                                         TabCase{"NoStopsFromAStopToTheNext", {}, 0, 64, 128},
                                         TabCase{"NoStopsFromTheOrigin", {}, 5, 10, 69},
                                         TabCase{"OneStopRepeats", {30}, 0, 31, 60},
                                         TabCase{"OneStopAtItsMultiple", {30}, 0, 60, 90},
                                         TabCase{"OneStopFromTheOrigin", {30}, 100, 101, 130},
                                         TabCase{"OneStopBeforeTheOrigin", {30}, 0, -45, -30},
                                         TabCase{"OneStopNotPositiveFallsBackToTheDefault", {0}, 0, 10, 64},
                                         TabCase{"SeveralFirstStop", {20, 50}, 0, 3, 20},
                                         TabCase{"SeveralAtAStopGoesToTheNext", {20, 50}, 0, 20, 50},
                                         TabCase{"SeveralFromTheOrigin", {20, 50}, 10, 25, 30},
                                         TabCase{"SeveralNegativeStopsOfScrolledText", {-16, 24}, 0, -24, -16},
                                         TabCase{"PastTheLastStopTheDefaultSpacing", {20, 50}, 0, 50, 64},
                                         TabCase{"FarPastTheLastStop", {20, 50}, 0, 130, 192}),
                         test_support::CaseNames{});

}  // namespace
