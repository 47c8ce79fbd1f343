// Window timers on the virtual clock.
#include "seams/recording_window.h"
#include "support/called_from.h"

namespace user_test {
namespace {

// The id of each WM_TIMER and the clock time it came at.
using Ticks = std::vector<std::pair<WPARAM, DWORD>>;

// Gives each test one window and an emptied log. Time starts at 0 and moves only through
// AdvanceClock, which runs the timers that fall due on the way, so the expected tick times are
// exact.
class TimersTest : public RecordingWindowTest {
protected:
    void SetUp() override {
        RecordingWindowTest::SetUp();
        window = Create(0, 0, 0, 10, 10);
        Forget();
    }

    void RecordTicks(test_support::Caller caller = test_support::Caller::current()) {
        const test_support::CalledFrom trace(caller, "RecordTicks");
        onMessage = [this](const Message& m) -> LRESULT {
            if (m.message == WM_TIMER) {
                // The timers watched here are set without a callback, and lParam is 0 for them.
                EXPECT_EQ(m.lParam, 0);
                ticks.emplace_back(m.wParam, user::CurrentTime());
            }
            return 0;
        };
    }

    HWND window = 0;
    Ticks ticks;
};

TEST_F(TimersTest, TimerFiresOncePerElapsedInterval) {
    RecordTicks();
    EXPECT_EQ(user::SetTimer(window, 1, 50, nullptr), 1u);
    user::AdvanceClock(49);
    EXPECT_TRUE(ticks.empty());
    user::AdvanceClock(1);
    user::AdvanceClock(120);
    // The first tick comes at exactly 50, not at 49. Advancing by 120 then reaches 170, past 100
    // and 150 but short of 200. Within a tick the clock shows the due time, not the time being
    // advanced to.
    EXPECT_EQ(ticks, (Ticks{{1, 50}, {1, 100}, {1, 150}}));
    EXPECT_EQ(user::CurrentTime(), 170u);
}

TEST_F(TimersTest, TimersFireInOrderOfTheirDueTimes) {
    RecordTicks();
    user::SetTimer(window, 7, 50, nullptr);
    user::SetTimer(window, 3, 30, nullptr);
    user::AdvanceClock(150);
    // Both are due at 150, and 7, which was set first, comes before 3, so the lower id does not
    // win a tie.
    EXPECT_EQ(ticks, (Ticks{{3, 30}, {7, 50}, {3, 60}, {3, 90}, {7, 100}, {3, 120}, {7, 150}, {3, 150}}));
}

TEST_F(TimersTest, KillTimerStopsItAndAnswersWhetherItRan) {
    RecordTicks();
    user::SetTimer(window, 1, 50, nullptr);
    user::AdvanceClock(60);
    EXPECT_TRUE(user::KillTimer(window, 1));
    EXPECT_FALSE(user::KillTimer(window, 1));
    user::AdvanceClock(500);
    EXPECT_EQ(ticks, (Ticks{{1, 50}}));
}

TEST_F(TimersTest, TimerKilledInItsOwnTickStops) {
    onMessage = [](const Message& m) -> LRESULT {
        if (m.message == WM_TIMER) user::KillTimer(m.window, static_cast<UINT>(m.wParam));
        return 0;
    };
    user::SetTimer(window, 1, 50, nullptr);
    user::AdvanceClock(500);
    // Left running, the timer would have ticked ten times in 500.
    EXPECT_EQ(Received(WM_TIMER).size(), 1u);
}

TEST_F(TimersTest, SettingATimerAgainStartsItsIntervalOver) {
    RecordTicks();
    user::SetTimer(window, 1, 50, nullptr);
    user::AdvanceClock(40);
    user::SetTimer(window, 1, 50, nullptr);
    user::AdvanceClock(60);
    // Set again at 40, it is due at 40 + 50 = 90. Had the first interval gone on, there would be
    // ticks at 50 and 100.
    EXPECT_EQ(ticks, (Ticks{{1, 90}}));
}

TEST_F(TimersTest, ClockAdvancedWithinATickDoesNotGoBack) {
    onMessage = [](const Message& m) -> LRESULT {
        if (m.message == WM_TIMER) {
            // Killed before the clock moves on, as the nested advance would otherwise reach the
            // next tick and nest again.
            user::KillTimer(m.window, 1);
            user::AdvanceClock(100);
        }
        return 0;
    };
    user::SetTimer(window, 1, 50, nullptr);
    user::AdvanceClock(60);
    // The tick at 50 advances to 150, and the outer call, aiming at 60, must leave that alone.
    EXPECT_EQ(user::CurrentTime(), 150u);
}

TEST_F(TimersTest, DestroyedWindowsTimersStop) {
    user::SetTimer(window, 1, 50, nullptr);
    user::DestroyWindow(window);
    // Drops what the destruction itself sent.
    Forget();
    user::AdvanceClock(500);
    EXPECT_TRUE(log.empty());
}

TEST_F(TimersTest, IdZeroIsRefused) {
    EXPECT_EQ(user::SetTimer(window, 0, 50, nullptr), 0u);
    user::AdvanceClock(500);
    EXPECT_TRUE(log.empty());
}

// Outside the fixture because the callback captures nothing; it outlives a test, so it is cleared
// before use.
std::vector<DWORD> callbackTimes;

TEST_F(TimersTest, CallbackIsCalledInsteadOfSendingTimer) {
    callbackTimes.clear();
    user::SetTimer(window, 2, 50, [](HWND, UINT message, UINT id, DWORD time) {
        EXPECT_EQ(message, WM_TIMER);
        EXPECT_EQ(id, 2u);
        callbackTimes.push_back(time);
    });
    user::AdvanceClock(100);
    EXPECT_EQ(callbackTimes, (std::vector<DWORD>{50, 100}));
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace user_test
