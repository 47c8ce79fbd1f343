// The sizes the control lays itself out by, and those its frame and bars
// are drawn at, as Windows has them.
#include <gtest/gtest.h>

#include "platform/common/user/user.h"
#include "support/case_names.h"

namespace {

using test_support::PrintTo;

namespace user = platform::user;

// The check uses only index and value; the name tells the cases apart.
struct MetricCase {
    const char* name;
    INT16 index;
    INT16 value;
};

// Needs no window or set-up, since the metrics are asked for directly.
class SystemMetricsTest : public testing::TestWithParam<MetricCase> {};

TEST_P(SystemMetricsTest, HasItsWindowsValue) {
    EXPECT_EQ(user::GetSystemMetrics(GetParam().index), GetParam().value);
}

// Client sizes elsewhere in these tests rest on the 1 and the 17. A window 200 wide with a border
// and a vertical bar keeps 200 - 2 * 1 - 17 = 181, so another value here would upset those
// expectations too.
INSTANTIATE_TEST_SUITE_P(Metrics, SystemMetricsTest,
                         testing::Values(MetricCase{"BorderWidth", user::SM_CXBORDER, 1},
                                         MetricCase{"BorderHeight", user::SM_CYBORDER, 1},
                                         MetricCase{"VerticalBarWidth", SM_CXVSCROLL, 17},
                                         MetricCase{"VerticalArrowHeight", user::SM_CYVSCROLL, 17},
                                         MetricCase{"HorizontalBarHeight", SM_CYHSCROLL, 17},
                                         MetricCase{"HorizontalArrowWidth", user::SM_CXHSCROLL, 17},
                                         MetricCase{"DoubleClickWidth", user::SM_CXDOUBLECLK, 4},
                                         MetricCase{"DoubleClickHeight", user::SM_CYDOUBLECLK, 4}),
                         test_support::CaseNames{});

}  // namespace
