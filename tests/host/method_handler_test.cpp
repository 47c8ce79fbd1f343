/*
 * Sends the control its methods by HM_METHOD, with the method's number in wParam, and checks the
 * answer, the control's record and the list file on disk. AddItem plays the host's part: it makes
 * a string, passes its handle in a two-entry argument array and destroys it after the answer. The
 * answer is 0 for success, 30003 for a missing text and 30000 when there is no list file, a state
 * that a successful METHOD_CLEAR ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "driver/faulty_list_file_system.h"
#include "host/exports.h"
#include "host/messages.h"
#include "support/klova_control_fixture.h"

namespace {

using driver::FaultyListFileSystem;

namespace fs = std::filesystem;

class Methods : public KlovaControlTest {
protected:
    LONG AddItem(HCTL control, const std::string& text) {
        HSZ line = host_.HostCreateString(HIWORD(control), text.c_str());
        // The text's handle goes in entry 1, and entry 0 stays 0. Both the array and the string
        // have to outlive the Send below.
        FarValue<std::array<DWORD, 2>> arguments({0, line});
        LONG answer = Send(control, HM_METHOD, METHOD_ADDITEM, arguments.lParam());
        host_.HostDestroyString(line);
        return answer;
    }
};

TEST_F(Methods, AddItemAppendsAtTheEnd) {
    HCTL control = CreateRun();
    EXPECT_EQ(AddItem(control, "first"), 0);
    EXPECT_EQ(AddItem(control, "second"), 0);
    EXPECT_EQ(+Record(control).ListCount, 2);
}

TEST_F(Methods, AddItemWithoutATextIsRefused) {
    HCTL control = CreateRun();
    FarValue<std::array<DWORD, 2>> arguments({0, 0});
    EXPECT_EQ(Send(control, HM_METHOD, METHOD_ADDITEM, arguments.lParam()), 30003);
    EXPECT_EQ(+Record(control).ListCount, 0);
}

TEST_F(Methods, RemoveItemAndRefreshChangeNoLine) {
    HCTL control = CreateRun();
    AddItem(control, "kept");
    EXPECT_EQ(Send(control, HM_METHOD, METHOD_REMOVEITEM, 0), 0);
    EXPECT_EQ(Send(control, HM_METHOD, METHOD_REFRESH, 0), 0);
    EXPECT_EQ(+Record(control).ListCount, 1);
}

TEST_F(Methods, ClearStartsANewEmptyFileAndKeepsTheCaretAndLongestLine) {
    HCTL control = CreateRun();
    AddItem(control, std::string(40, 'w'));
    AddItem(control, "b");
    Record(control).ListIndex = 1;
    Record(control).LightLineColor = RGB(1, 2, 3);
    // Copied into a string of its own, because the clear puts a new name in the record.
    std::string before = Record(control).TempFileName;
    EXPECT_EQ(Send(control, HM_METHOD, METHOD_CLEAR, 0), 0);
    ControlRecord& r = Record(control);
    // The unary plus gives EXPECT_EQ a copy of the field's value instead of a reference into the
    // record.
    EXPECT_EQ(+r.ListCount, 0);
    EXPECT_EQ(+r.ListIndex, 1);
    EXPECT_EQ(+r.MaxLineLength, 40);
    EXPECT_EQ(+r.LightLineColor, RGB(250, 250, 250));
    EXPECT_EQ(+r.ShadowLineColor, RGB(100, 100, 100));
    EXPECT_FALSE(fs::exists(before));
    EXPECT_NE(std::string(r.TempFileName), before);
    EXPECT_EQ(fs::file_size(r.TempFileName), 50002u);
}

TEST_F(Methods, AddItemWithoutAListFileAnswers30000AndClearMakesOne) {
    HCTL control = Create(MODE_DESIGN);
    EXPECT_EQ(AddItem(control, "x"), 30000);
    EXPECT_EQ(+Record(control).ListCount, 0);
    EXPECT_EQ(Send(control, HM_METHOD, METHOD_CLEAR, 0), 0);
    EXPECT_EQ(AddItem(control, "x"), 0);
    EXPECT_EQ(+Record(control).ListCount, 1);
    host_.DestroyControl(control);
}

TEST_F(Methods, AClearThatCannotOpenANewFileAnswers30000UntilOneOpens) {
    // In place before the control is created, so that the control's first file is among those
    // counted by OpenFiles at the end.
    FaultyListFileSystem files;
    HCTL control = CreateRun();
    AddItem(control, "gone after the clear");
    std::string before = Record(control).TempFileName;
    // Only opening fails. The old file can still be removed, so the clear leaves the control with
    // neither the old list nor a new one.
    files.fails = [](FaultyListFileSystem::Call call, std::int64_t, std::size_t) {
        return call == FaultyListFileSystem::Call::Open;
    };
    EXPECT_EQ(Send(control, HM_METHOD, METHOD_CLEAR, 0), 30000);
    EXPECT_EQ(host_.ErrorMessage(30000), "Unable to Open List File");
    EXPECT_FALSE(fs::exists(before));
    EXPECT_EQ(+Record(control).ListCount, 0);
    EXPECT_EQ(AddItem(control, "x"), 30000);
    EXPECT_EQ(Send(control, HM_METHOD, METHOD_REFRESH, 0), 0) << "painting touches no missing buffer";
    files.fails = nullptr;
    EXPECT_EQ(Send(control, HM_METHOD, METHOD_CLEAR, 0), 0);
    EXPECT_EQ(AddItem(control, "x"), 0);
    // Destroyed inside the test, so that its list file is closed before the open files are
    // counted.
    host_.DestroyControl(control);
    EXPECT_EQ(files.OpenFiles(), 0u);
}

}  // namespace
