// The tools' one policy for input lines, on a real control: which lines are
// loaded, which are not, and what the notice says of them; the input read
// as every tool reads it.
#include "common/line_intake.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "common/input_lines.h"
#include "driver/faulty_list_file_system.h"
#include "driver/list_reading.h"
#include "host/errors.h"
#include "platform/common/kernel/temporary_folder.h"
#include "store/lines.h"
#include "support/klova_control_fixture.h"

using namespace klova;

namespace {

using common::InputLines;
using common::LineIntake;

// The input's bytes as every tool reads them: its lines, in order.
std::vector<std::string> ReadLines(const std::string& path) {
    std::string error;
    std::optional<InputLines> input = InputLines::Open({path}, MAX_LINE_BYTES, error);
    EXPECT_TRUE(input.has_value()) << error;
    std::vector<std::string> lines;
    if (!input) return lines;
    input->WaitForInput();
    for (InputLines::Result got; (got = input->Next()) != InputLines::Result::End;)
        if (got == InputLines::Result::Line) lines.emplace_back(input->line());
    return lines;
}

class InputLinesTest : public testing::Test {
protected:
    std::string Write(const std::string& bytes) const {
        const std::string path = files_ / "input.txt";
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    platform::kernel::TemporaryFolder files_{"klova-input"};
};

TEST_F(InputLinesTest, EndsLinesAtLineFeedsDropsTheCrOfCrLfAndTakesALastLineWithoutLineFeed) {
    EXPECT_EQ(ReadLines(Write("one\r\ntwo\n\nthree\rx\nlast")),
              (std::vector<std::string>{"one", "two", "", "three\rx", "last"}));
    // A CR at the very end, with no line feed after it, is no line end: it stays.
    EXPECT_EQ(ReadLines(Write("one\r\nlast\r")), (std::vector<std::string>{"one", "last\r"}));
}

// A line too long for the control comes whole up to one byte past the
// limit, so that the control tells it too long; the next line is intact.
TEST_F(InputLinesTest, HandsOnALongLineAsItsHeadOneBytePastTheLimit) {
    const std::string longest(MAX_LINE_BYTES, 'a');
    const std::string tooLong(MAX_LINE_BYTES * 3, 'b');
    const std::vector<std::string> lines = ReadLines(Write(longest + "\r\n" + tooLong + "\nafter\n" + tooLong));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], longest);
    EXPECT_EQ(lines[1], std::string(MAX_LINE_BYTES + 1, 'b'));
    EXPECT_EQ(lines[2], "after");
    EXPECT_EQ(lines[3], std::string(MAX_LINE_BYTES + 1, 'b'));
}

// A pipe of the system's 64 KiB makes its reader and writer take turns
// every 64 KiB: a pipe read a third slower than the file, and times that
// when the machine is busy. Opened, it holds as much as one read takes.
TEST_F(InputLinesTest, WidensAPipeToWhatOneReadTakes) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    std::string error;
    const std::optional<InputLines> input =
        InputLines::Open({"/dev/fd/" + std::to_string(ends[0])}, MAX_LINE_BYTES, error);
    ASSERT_TRUE(input.has_value()) << error;
    EXPECT_GE(::fcntl(ends[0], F_GETPIPE_SZ), 1 << 20);
    ::close(ends[0]);
    ::close(ends[1]);
}

// Followed, the last file has no end: what is written to it later comes as
// lines, and a last line without its line feed waits for it.
TEST_F(InputLinesTest, FollowedTheLastFileGivesTheLinesAppendedAndHoldsBackAnUnendedOne) {
    const std::string first = Write("a\n");
    const std::string path = (files_.Path() / "growing.txt").string();
    std::ofstream growing(path, std::ios::binary);
    growing << "one\ntw" << std::flush;
    std::string error;
    std::optional<InputLines> input = InputLines::Open({first, path}, MAX_LINE_BYTES, error);
    ASSERT_TRUE(input.has_value()) << error;
    input->Follow();
    input->WaitForInput();
    std::vector<std::string> lines;
    const auto readToTheEnd = [&] {
        for (InputLines::Result got; (got = input->Next()) == InputLines::Result::Line;)
            lines.emplace_back(input->line());
        return input->CaughtUp();
    };
    EXPECT_TRUE(readToTheEnd());
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "one"}));
    growing << "o\r\nthree\n" << std::flush;
    EXPECT_TRUE(readToTheEnd());
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "one", "two", "three"}));
    EXPECT_EQ(input->Next(), InputLines::Result::NotReady);
}

TEST_F(InputLinesTest, RefusesAFolderAndAMissingFileWithTheSystemsReason) {
    std::string error;
    EXPECT_FALSE(InputLines::Open({files_.Path().string()}, MAX_LINE_BYTES, error).has_value());
    EXPECT_EQ(error, "cannot read " + files_.Path().string() + ": Is a directory");
    const std::string missing = (files_.Path() / "none.txt").string();
    EXPECT_FALSE(InputLines::Open({missing}, MAX_LINE_BYTES, error).has_value());
    EXPECT_EQ(error, "cannot read " + missing + ": No such file or directory");
}

class LineIntakeTest : public KlovaControlTest {
protected:
    LineIntake IntakeOf(HCTL control) {
        return LineIntake([this, control](std::string_view line) { return klova_.AddLine(Window(control), line); },
                          [this](INT16 code) { return *host_.ErrorMessage(static_cast<WORD>(code)); });
    }
    std::vector<std::string> Texts(HCTL control) {
        std::vector<std::string> texts;
        for (LONG line = 0; line < Record(control).ListCount; ++line)
            texts.push_back(*driver::LineText(control, line).text);
        return texts;
    }
};

// Nothing is held changed: a NUL byte or too long a line keeps the line out, counted by reason.
TEST_F(LineIntakeTest, KeepsOutLinesWithANulByteOrTooLongAndCountsEachReason) {
    const HCTL control = CreateRun();
    LineIntake intake = IntakeOf(control);
    for (const std::string& line :
         {std::string("first"), std::string("cut\0here", 8), std::string(MAX_LINE_BYTES + 1, 'x'),
          std::string(MAX_LINE_BYTES + 1, 'y'), std::string("last")})
        intake.Take(line);
    EXPECT_EQ(Texts(control), (std::vector<std::string>{"first", "last"}));
    EXPECT_EQ(intake.Added(), 2);
    EXPECT_EQ(intake.NotLoaded(), 3);
    EXPECT_FALSE(intake.Complete());
    EXPECT_EQ(intake.Notice(), "3 lines not loaded: Line Holds a NUL Byte (1), Line Too Long (2)");
}

// The disk fills: from the first refusal on, every line is counted with it,
// and none is added later in a gap that a short line would fit.
TEST_F(LineIntakeTest, ARefusalOfTheListEndsTheAddingAndCountsTheRestWithIt) {
    platform::kernel::TemporaryFolder lists("klova-intake");
    platform::kernel::TempFolderSetting tmpdir(lists.Path());
    driver::FaultyListFileSystem files;
    const HCTL control = CreateRun();
    files.freeBytes = 200'000;
    LineIntake intake = IntakeOf(control);
    constexpr long LINES = 10'000;
    for (long i = 0; i < LINES; ++i) intake.Take(i % 2 == 0 ? std::string(60, 'a') : "b");
    const LONG held = Record(control).ListCount;
    ASSERT_GT(held, 0);
    ASSERT_LT(held, LINES);
    EXPECT_EQ(intake.Added(), held);
    EXPECT_EQ(intake.NotLoaded(), LINES - held);
    EXPECT_EQ(intake.Notice(), common::Grouped(LINES - held) + " lines not loaded: Unable to Write List File");
    files.freeBytes.reset();
    intake.Take("after the disk has room again");
    const LONG after = Record(control).ListCount;
    EXPECT_EQ(after, held);
}

TEST_F(LineIntakeTest, AReadFailureIsToldAfterTheCount) {
    LineIntake intake = IntakeOf(CreateRun());
    intake.Take("one");
    EXPECT_TRUE(intake.Complete());
    EXPECT_EQ(intake.Notice(), "");
    intake.ReadFailed("cannot read input.txt: Input/output error");
    EXPECT_FALSE(intake.Complete());
    EXPECT_EQ(intake.Notice(), "cannot read input.txt: Input/output error");
    intake.Take(std::string(1, '\0'));
    EXPECT_EQ(intake.Notice(), "1 line not loaded: Line Holds a NUL Byte; cannot read input.txt: Input/output error");
}

TEST(GroupedTest, PutsACommaBeforeEachThreeDigits) {
    EXPECT_EQ(common::Grouped(0), "0");
    EXPECT_EQ(common::Grouped(999), "999");
    EXPECT_EQ(common::Grouped(1000), "1,000");
    EXPECT_EQ(common::Grouped(1234567), "1,234,567");
}

}  // namespace
