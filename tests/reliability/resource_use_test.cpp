// Resource use over many lives of a control: after 10,000 cycles of create,
// fill, Clear and destroy, no list file is left in the temporary directory,
// no handle of any kind is left over and the heap holds what it held before.
#include <chrono>
#include <filesystem>

#include "driver/platform_resources.h"
#include "host/messages.h"
#include "reliability/heap_use.h"
#include "reliability/reliability_fixture.h"

namespace reliability_test {
namespace {

using driver::CountPlatformResources;
using driver::PlatformResources;

class ResourceUse : public ReliabilityTest {
protected:
    PlatformResources Count() const { return CountPlatformResources(host_); }

    // One life: created with stored properties, filled, shown with the focus,
    // cleared, filled again, read, destroyed. Every line lands in view and
    // repaints, which is most of a life's cost.
    void Cycle() {
        host_.SetMode(MODE_RUN);
        const HCTL control =
            host_.CreateControl(form_, "KlovaBox", "", 10, 10, 200, 162, {{"Tabs", "8, 16"}, {"ListStyle", 1}}).control;
        ASSERT_NE(control, 0u);
        Fill(control, 0, 4);
        ASSERT_EQ(Send(control, WM_SETFOCUS), 0);
        ASSERT_EQ(host_.InvokeMethod(control, METHOD_CLEAR), 0);
        Fill(control, 0, 2);
        ASSERT_EQ(ListOf(control, 1).text, LineText(1));
        host_.DestroyControl(control);
        host_.ClearEvents();
    }
};

TEST_F(ResourceUse, TenThousandLivesOfAControlLeaveNothingBehind) {
    // The first lives take the platform's tables to the size they keep (the
    // selector table grows to its 8191 entries); the heap holds still from then on.
    for (int i = 0; i < 1000; ++i) Cycle();
    const PlatformResources before = Count();
    const std::size_t heapBefore = HeapBytesInUse();

    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 10'000; ++i) {
        Cycle();
        if (HasFatalFailure()) return;
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    RecordProperty("seconds", std::to_string(seconds));

    EXPECT_EQ(Count(), before);
    EXPECT_EQ(directory_.Files(), std::vector<std::string>{});
    // One allocation kept per life would leave 160,000 bytes or more.
    EXPECT_LE(HeapBytesInUse(), heapBefore + 4096) << "heap bytes before: " << heapBefore;
}

}  // namespace
}  // namespace reliability_test
