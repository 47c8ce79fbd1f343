// What the end-to-end scripts cannot show by their printed answers alone: a
// refused creation, and the pictures screenshot writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "script/script_run.h"
#include "platform/common/kernel/temporary_folder.h"

namespace {

TEST(ScriptCreate, ARefusedCreationLeavesNoCurrentControlAndTheHostHasItsText) {
    script_test::ScriptDirectory directory;
    // Points the temporary folder at a path that does not exist, in place of the one the directory
    // had set. Declared after the directory, it is undone first.
    const platform::kernel::TempFolderSetting missing(directory.Path() / "missing");
    script_test::ScriptRun run = directory.Run("create run\nerror\nrecord ListCount\n");
    EXPECT_EQ(run.out, "create Klova1 = 30000\nerror = 30000 \"Unable to Open List File\"\n");
    EXPECT_EQ(run.err, "error: line 3: no current control\n");
}

struct PngSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// The size in the header of a PNG file; zeros for a file that is no PNG.
PngSize SizeOfPng(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // The extra parentheses keep this from being read as a function declaration.
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Twenty-four bytes cover the signature (8), the first chunk's length and type (8), the width
    // at 16 and the height at 20.
    if (bytes.size() < 24 || !std::equal(std::begin(signature), std::end(signature), bytes.begin())) return {};
    // PNG numbers are big-endian: 00 00 02 80 gives 2 << 8 | 0x80 = 640. Widening before the shift
    // keeps a high first byte from overflowing an int.
    auto word = [&](std::size_t at) {
        return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
               bytes[at + 3];
    };
    return PngSize{word(16), word(20)};
}

TEST(ScriptScreenshot, PicturesTheControlsWindowOrTheWholeForm) {
    script_test::ScriptDirectory directory;
    // The last two numbers of create, 150 and 100, are the size expected of the control's picture.
    script_test::ScriptRun run =
        directory.Run("create run 20 30 150 100\nscreenshot control.png\nscreenshot form.png form\n");
    EXPECT_EQ(run.out, "create Klova1 = 0\nscreenshot = control.png\nscreenshot = form.png\n");
    PngSize control = SizeOfPng(directory.Path() / "control.png");
    EXPECT_EQ(control.width, 150u);
    EXPECT_EQ(control.height, 100u);
    PngSize form = SizeOfPng(directory.Path() / "form.png");
    EXPECT_EQ(form.width, 640u);
    EXPECT_EQ(form.height, 480u);
}

// The message gives the whole parent path, no/such/dir, even though its first folder is already
// absent.
TEST(ScriptScreenshot, AFileThatCannotBeWrittenIsAScriptError) {
    script_test::ScriptRun run = script_test::RunScriptText("create run\nscreenshot no/such/dir/x.png\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "error: line 2: cannot write no/such/dir/x.png: there is no folder no/such/dir\n");
}

}  // namespace
