// A control on a form filled through ADDLINE to its capacity: exactly
// 5,000,000 lines are taken and the next is refused by both ways in, and the
// full list keeps working: read back, scrolled to its end, selected, drawn.
// Strict mode is off: moving the block buffer at each of five million
// unlocks would cost minutes and shows nothing new (other tests keep it on).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/control_invariants.h"
#include "driver/klova_form.h"
#include "host/control_procedure.h"
#include "host/exports.h"
#include "host/messages.h"
#include "store/block_record.h"
#include "store/control_record.h"

namespace {

using driver::ControlInvariantViolations;

constexpr WORD ERR_LIST_FULL = 30002;

class FullControl : public testing::Test {
protected:
    void SetUp() override {
        control_ = klova_.Create(MODE_RUN, "", {10, 10, 200, 162}, {{"MultiSelect", 2}}).control;
        ASSERT_NE(control_, 0u);
        window_ = klova_.Window(control_);
    }

    static std::string LineText(LONG index) { return "line " + std::to_string(index); }

    INT16 AddLine(const std::string& text) { return klova_.AddLine(window_, text); }

    std::string ListOf(LONG line) {
        EXPECT_EQ(host_.SetProperty(control_, "ListIndex", std::nullopt, line), 0);
        platform::host::PropertyResult read = host_.GetProperty(control_, "List", 0);
        EXPECT_EQ(read.error, 0) << "line " << line;
        return std::get<std::string>(read.value);
    }

    driver::KlovaForm klova_{false, 480, 360};
    platform::host::ControlHost& host_ = klova_.Host();
    HCTL control_ = 0;
    HWND window_ = 0;
};

TEST_F(FullControl, TakesFiveMillionLinesRefusesTheNextAndKeepsWorking) {
    for (LONG index = 0; index < MAX_LINES; ++index) {
        ASSERT_EQ(AddLine(LineText(index)), 0) << "line " << index;
    }
    EXPECT_EQ(AddLine("one too many"), ERR_LIST_FULL);
    EXPECT_EQ(host_.ErrorMessage(ERR_LIST_FULL), "List Is Full");
    EXPECT_EQ(host_.InvokeMethod(control_, METHOD_ADDITEM, "one too many"), ERR_LIST_FULL);
    EXPECT_EQ(std::get<LONG>(host_.GetProperty(control_, "ListCount").value), MAX_LINES);
    EXPECT_EQ(std::get<LONG>(host_.GetProperty(control_, "NewIndex").value), MAX_LINES - 1);
    EXPECT_EQ(ControlInvariantViolations(control_), std::vector<std::string>{});

    for (LONG index = 0; index < MAX_LINES; index += 249'999) EXPECT_EQ(ListOf(index), LineText(index));
    EXPECT_EQ(ListOf(MAX_LINES - 1), LineText(MAX_LINES - 1));

    EXPECT_EQ(host_.SetProperty(control_, "TopIndex", std::nullopt, MAX_LINES), 0);
    KLOVACTLPROC(control_, window_, WM_KEYDOWN, VK_HOME, 0);
    KLOVACTLPROC(control_, window_, WM_KEYDOWN, VK_END, 0);
    EXPECT_EQ(std::get<LONG>(host_.GetProperty(control_, "ListIndex").value), MAX_LINES - 1);
    EXPECT_EQ(SELECTRANGE(window_, -1, MAX_LINES - 3, MAX_LINES - 1), 0);
    EXPECT_EQ(SELECTRANGE(window_, -1, MAX_LINES - 3, MAX_LINES), 381);
    EXPECT_EQ(std::get<LONG>(host_.GetProperty(control_, "Selected", 0).value), -1);
    EXPECT_EQ(host_.InvokeMethod(control_, METHOD_REFRESH), 0);
    EXPECT_EQ(ControlInvariantViolations(control_), std::vector<std::string>{});
}

}  // namespace
