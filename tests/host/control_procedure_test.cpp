#include "host/control_procedure.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "driver/faulty_file_system.h"
#include "host/messages.h"
#include "support/klova_control_fixture.h"
#include "view/recorded_host_mode.h"

namespace {

using driver::FaultyFileSystem;

namespace fs = std::filesystem;

class ControlProcedure : public KlovaControlTest {};

TEST_F(ControlProcedure, DesignModeCreationMakesNoListFile) {
    HCTL control = Create(MODE_DESIGN);
    ControlRecord& r = Record(control);
    EXPECT_EQ(+r.MaxLineLength, 20);
    EXPECT_EQ(+r.ItemHeightTwips, 195);
    EXPECT_EQ(+r.ListCount, 0);
    EXPECT_EQ(+r.TempFileName[0], '\0');
    EXPECT_EQ(+r.BlockBuffer, 0);
    EXPECT_EQ(RecordedHostMode, MODE_DESIGN);
}

TEST_F(ControlProcedure, RunModeCreationOpensTheListFile) {
    HCTL control = CreateRun();
    ControlRecord& r = Record(control);
    EXPECT_EQ(+r.MaxLineLength, 20);
    EXPECT_EQ(+r.TabsChanged, 1);
    EXPECT_EQ(+r.ListIndex, 0);
    EXPECT_TRUE(fs::exists(r.TempFileName));
    EXPECT_EQ(fs::file_size(r.TempFileName), 50002u);
}

TEST_F(ControlProcedure, RunModeCreationAnswers30000WhenTheListFileCannotBeOpened) {
    FaultyFileSystem files;
    files.fails = [](FaultyFileSystem::Call call, std::int64_t, std::size_t) {
        return call == FaultyFileSystem::Call::Open;
    };
    host_.SetMode(MODE_RUN);
    platform::host::ControlCreation made = host_.CreateControl(form_, "KlovaBox", "", 10, 10, 200, 162);
    EXPECT_EQ(made.answer, 30000);
    EXPECT_EQ(made.control, 0u);
    EXPECT_EQ(host_.ErrorMessage(30000), "Unable to Open List File");
}

TEST_F(ControlProcedure, DestructionClosesTheControlsOwnListFileWhateverModeWasRecordedLast) {
    HCTL run = CreateRun();
    std::string file = Record(run).TempFileName;
    HCTL design = Create(MODE_DESIGN);
    ASSERT_EQ(RecordedHostMode, MODE_DESIGN);
    host_.DestroyControl(run);
    EXPECT_FALSE(fs::exists(file)) << "a later design-mode creation does not keep the file";

    HCTL other = CreateRun();
    std::string otherFile = Record(other).TempFileName;
    host_.DestroyControl(design);
    EXPECT_TRUE(fs::exists(otherFile)) << "a control without a file closes nothing";
    host_.DestroyControl(other);
    EXPECT_FALSE(fs::exists(otherFile));
}

TEST_F(ControlProcedure, FontIsKeptAndAnsweredWithoutDefaultProcessing) {
    HCTL control = CreateRun();
    DefaultProcSpy spy(host_);
    EXPECT_EQ(Send(control, WM_GETFONT), 0);
    EXPECT_EQ(Send(control, WM_SETFONT, 0x1234, 1), 0);
    EXPECT_EQ(Send(control, WM_GETFONT), 0x1234);
    EXPECT_EQ(+Record(control).Font, 0x1234);
    EXPECT_TRUE(spy.calls.empty());
}

TEST_F(ControlProcedure, OptionBitsAreSetAndCleared) {
    HCTL control = CreateRun();
    const std::tuple<UINT, WPARAM, WORD> steps[] = {
        {LM_SETOPTIONS, 1, 1},      {LM_SETOPTIONS, 1, 1}, {LM_SETOPTIONS, 0x8004, 0x8005},
        {LM_CLEAROPTIONS, 2, 0x8005}, {LM_CLEAROPTIONS, 0x8001, 4},
    };
    for (auto [message, bits, expected] : steps) {
        EXPECT_EQ(Send(control, message, bits), 0);
        EXPECT_EQ(+Record(control).OptionFlags, expected);
    }
}

TEST_F(ControlProcedure, MessagesLeftToDefaultProcessingKeepTheirArguments) {
    HCTL control = CreateRun();
    Send(control, WM_PAINT);  // the first paint fits the window to whole rows
    struct Case {
        UINT message;
        WPARAM wParam;
    };
    const Case cases[] = {
        {WM_SIZE, 0},           {WM_PAINT, 0},          {WM_SETFOCUS, 0},       {WM_KILLFOCUS, 0},
        {WM_KEYDOWN, VK_DOWN},  {WM_LBUTTONDBLCLK, 1},  {HM_CHECKPROPERTY, 26}, {HM_SETPROPERTY, 1},
        {HM_SETPROPERTY, 11},   {HM_SETPROPERTY, 17},   {HM_SETPROPERTY, 25},   {HM_GETPROPERTY, 0},
        {HM_GETPROPERTY, 28},   {HM_METHOD, 4},         {0x7777, 9},
    };
    for (const Case& c : cases) {
        DefaultProcSpy spy(host_);
        const LPARAM lParam = 0x00120034;
        EXPECT_EQ(Send(control, c.message, c.wParam, lParam), DefaultProcSpy::DEFAULT_ANSWER) << c.message;
        ASSERT_EQ(spy.calls.size(), 1u) << c.message;
        EXPECT_EQ(spy.calls[0].control, control);
        EXPECT_EQ(spy.calls[0].window, Window(control));
        EXPECT_EQ(spy.calls[0].message, c.message);
        EXPECT_EQ(spy.calls[0].wParam, c.wParam);
        EXPECT_EQ(spy.calls[0].lParam, lParam);
    }
}

TEST_F(ControlProcedure, SizeAndFocusMessagesSetTheirFlags) {
    HCTL control = CreateRun();
    Record(control).SizeChanged = 0;
    Send(control, WM_SIZE);
    EXPECT_EQ(+Record(control).SizeChanged, 1);
    Send(control, WM_SETFOCUS);
    EXPECT_EQ(+Record(control).HasFocus, 1);
    Send(control, WM_KILLFOCUS);
    EXPECT_EQ(+Record(control).HasFocus, 0);
}

TEST_F(ControlProcedure, SettingHScrollMarksTheLayoutOnly) {
    HCTL control = CreateRun();
    Send(control, WM_PAINT);
    Record(control).LayoutChanged = 0;
    DefaultProcSpy spy(host_);
    EXPECT_EQ(Send(control, HM_SETPROPERTY, PROPERTY_HSCROLL), 0);
    EXPECT_EQ(+Record(control).LayoutChanged, 1);
    EXPECT_TRUE(spy.calls.empty());
}

TEST_F(ControlProcedure, MeasureItemGivesTheRowHeightInPixels) {
    HCTL control = CreateRun();
    const std::pair<LONG, WORD> cases[] = {{195, 13}, {0, 13}, {300, 20}};
    for (auto [twips, pixels] : cases) {
        Record(control).ItemHeightTwips = twips;
        FarValue<std::array<WORD, 7>> item;
        EXPECT_EQ(Send(control, HN_MEASUREITEM, 0, item.lParam()), 0);
        EXPECT_EQ((*item)[4], pixels) << twips;
        EXPECT_EQ((*item)[3], 0) << "only itemHeight is written";
    }
}

TEST_F(ControlProcedure, TabStopMessageWithMoreThanTwentyStopsChangesNothing) {
    HCTL control = CreateRun();
    FarValue<std::array<INT16, 21>> stops;
    EXPECT_EQ(Send(control, LM_SETTABSTOPS, 21, stops.lParam()), 0);
    EXPECT_EQ(+Record(control).TabCount, 0);
    EXPECT_EQ(+Record(control).Tabs, 0u);
    EXPECT_EQ(Send(control, LM_SETTABSTOPS, 20, stops.lParam()), 1);
    EXPECT_EQ(+Record(control).TabCount, 20);
}

}  // namespace
