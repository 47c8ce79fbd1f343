// The driver's form: the exports found in the library or their absence told,
// a line buffer that grows for a text longer than it holds, and the list
// file's calls counted with the block switches among them.
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "driver/add_line_text.h"
#include "driver/counting_file_system.h"
#include "store/lines.h"
#include "support/klova_control_fixture.h"
#include "support/probe/probe_library.h"

namespace {

class KlovaFormTest : public KlovaControlTest {};

TEST_F(KlovaFormTest, ALibraryWithoutTheExportsIsRefused) {
    probe::Reset();
    const HINSTANCE probe = platform_.LoadControlLibrary(probe::Module());
    ASSERT_NE(probe, 0);
    EXPECT_THROW(driver::KlovaExports{probe}, std::runtime_error);
}

TEST_F(KlovaFormTest, TheLineBufferGrowsForALongerTextAndKeepsItWhole) {
    driver::AddLineText buffer;
    const std::string longest(MAX_LINE_BYTES + 100, 'x');
    for (const std::string& text : {std::string("short"), longest, std::string("again")}) {
        const SEGPTR address = buffer.Hold(text);
        EXPECT_EQ(std::strlen(MapSLString(address)), text.size());
    }
    const HCTL control = CreateRun();
    EXPECT_EQ(klova_.AddLine(Window(control), longest), 30004);  // too long: refused, not cut
    EXPECT_EQ(klova_.AddLine(Window(control), std::string(MAX_LINE_BYTES, 'y')), 0);
}

TEST_F(KlovaFormTest, ListFileCallsAreCountedAndBlockSwitchesAmongThem) {
    const HCTL control = CreateRun();
    for (LONG line = 0; line < 5001; ++line) ASSERT_EQ(klova_.AddLine(Window(control), "line"), 0);
    driver::CountingFileSystem files;
    ASSERT_EQ(host_.SetProperty(control, "ListIndex", std::nullopt, 0), 0);
    ASSERT_EQ(host_.GetProperty(control, "List", 0).error, 0);  // pages block 0 in
    EXPECT_EQ(files.BlockReads(), 1);
    files.Restart();
    EXPECT_EQ(files.CallCount(), 0);
    EXPECT_EQ(files.BlockReads(), 0);
}

}  // namespace
