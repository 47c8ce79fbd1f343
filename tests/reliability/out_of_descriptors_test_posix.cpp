// A process that has no file descriptor left: the list file of a control
// made then cannot be had, and the creation answers 30000 with its text; the
// controls already made keep working on the descriptors they hold (a Clear
// among them, which gives its old file's back first), and once a descriptor
// is free again a new control works. Each case runs in a child
// process, whose lowered limit and used-up descriptors the test runner never
// sees; what the child finds comes back through a pipe.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "driver/input.h"
#include "driver/list_reading.h"
#include "host/messages.h"
#include "reliability/reliability_fixture.h"
#include "support/case_names.h"

namespace reliability_test {
namespace {

using test_support::PrintTo;

constexpr LONG ERR_OPEN = 30000;
// Room under the lowered limit for what the platform opens besides list files.
constexpr rlim_t SPARE_DESCRIPTORS = 16;
constexpr LONG LINES_BEFORE = 6000;

// What a child process found wrong, one finding a line.
class Findings {
public:
    template <typename... Parts>
    void Expect(bool holds, Parts... parts) {
        if (holds) return;
        (text_ << ... << parts);
        text_ << '\n';
    }
    std::string Text() const { return text_.str(); }

private:
    std::ostringstream text_;
};

struct DescriptorCase {
    const char* name;
    // Controls made and filled before the descriptors run out; with none,
    // the first list file the process asks for is the one refused.
    int controlsBefore;
};

class OutOfDescriptors : public ReliabilityTest, public testing::WithParamInterface<DescriptorCase> {
protected:
    // Runs the check in a forked child, which ends without running the
    // destructors of the parent's objects; answers its findings.
    static std::string InChild(const std::function<void(Findings&)>& check) {
        int pipe[2];
        if (::pipe2(pipe, O_CLOEXEC) != 0) return "no pipe";
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipe[0]);
            Findings findings;
            // Nothing may leave the child but through the pipe: the test runner would go on in it.
            try {
                check(findings);
            } catch (const std::exception& error) {
                findings.Expect(false, "the check threw: ", error.what());
            }
            const std::string text = findings.Text();
            const bool written = ::write(pipe[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
            ::_exit(written ? 0 : 1);
        }
        ::close(pipe[1]);
        std::string text;
        char bytes[4096];
        for (ssize_t got; (got = ::read(pipe[0], bytes, sizeof bytes)) > 0;) text.append(bytes, got);
        ::close(pipe[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) text += "the child ended with status " + std::to_string(status);
        return text;
    }

    // Lowers the limit to just above the descriptors open now and takes every
    // free one under it, so that the next open fails. Answers those taken.
    static std::vector<int> UseUpDescriptors(Findings& findings) {
        int highest = 0;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
            highest = std::max(highest, std::stoi(entry.path().filename().string()));
        rlimit lowered{};
        ::getrlimit(RLIMIT_NOFILE, &lowered);
        lowered.rlim_cur = static_cast<rlim_t>(highest) + 1 + SPARE_DESCRIPTORS;
        findings.Expect(::setrlimit(RLIMIT_NOFILE, &lowered) == 0, "the limit could not be lowered");
        std::vector<int> taken;
        for (int file; (file = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) taken.push_back(file);
        findings.Expect(errno == EMFILE, "the descriptors ran out with errno ", errno);
        return taken;
    }

    // A control that takes lines, reads them back, selects by key and click,
    // paints and holds its invariants.
    void ExpectWorking(Findings& findings, HCTL control, LONG count, const char* when) {
        const HWND window = Window(control);
        for (LONG line = count; line < count + 3; ++line)
            findings.Expect(klova_.AddLine(window, LineText(line)) == 0, when, ": line ", line, " refused");
        for (LONG line : {LONG{0}, count / 2, count + 2}) {
            const ReadBack read = ListOf(control, line);
            findings.Expect(read.error == 0 && read.text == LineText(line), when, ": line ", line, " read as ",
                            read.error, " \"", read.text, "\"");
        }
        findings.Expect(Set(control, "TopIndex", 0) == 0, when, ": TopIndex refused");
        driver::SendMouse(window, WM_LBUTTONDOWN, driver::RowMiddle(Record(control), 1));
        driver::SendMouse(window, WM_LBUTTONUP, driver::RowMiddle(Record(control), 1));
        driver::PressKey(window, VK_DOWN);
        findings.Expect(driver::FormatRanges(driver::SelectedRanges(control)) == "2", when, ": selected ",
                        driver::FormatRanges(driver::SelectedRanges(control)));
        findings.Expect(host_.InvokeMethod(control, METHOD_REFRESH) == 0, when, ": Refresh refused");
        for (const std::string& broken : ControlInvariantViolations(control)) findings.Expect(false, when, ": ", broken);
    }

    // Clear gives its old list file's descriptor back before it makes the new one.
    void ExpectClearWorking(Findings& findings, HCTL control, const char* when) {
        findings.Expect(host_.InvokeMethod(control, METHOD_CLEAR) == 0, when, ": Clear refused");
        for (LONG line = 0; line < LINES_BEFORE; ++line) klova_.AddLine(Window(control), LineText(line));
        ExpectWorking(findings, control, LINES_BEFORE, when);
    }

    HCTL MakeFilled(Findings& findings, LONG count) {
        host_.SetMode(MODE_RUN);
        const platform::host::ControlCreation made = host_.CreateControl(form_, "KlovaBox", "", 10, 10, 200, 162);
        findings.Expect(made.answer == 0, "a creation with descriptors to spare answered ", made.answer);
        for (LONG line = 0; line < count; ++line) klova_.AddLine(Window(made.control), LineText(line));
        return made.control;
    }
};

TEST_P(OutOfDescriptors, TheCreationAnswers30000OthersKeepWorkingAndAFreedDescriptorMakesANewControl) {
    // All of it once in this process first, with descriptors to spare: the
    // sanitizer's first check of each dynamic type opens a pipe, for which
    // the child will have none. The child still asks for its own first name.
    Findings warmUp;
    const HCTL control = MakeFilled(warmUp, LINES_BEFORE);
    ExpectWorking(warmUp, control, LINES_BEFORE, "with descriptors to spare");
    ExpectClearWorking(warmUp, control, "with descriptors to spare");
    host_.DestroyControl(control);
    ASSERT_EQ(warmUp.Text(), "");

    const std::string found = InChild([this](Findings& findings) {
        std::vector<HCTL> before;
        for (int i = 0; i < GetParam().controlsBefore; ++i) before.push_back(MakeFilled(findings, LINES_BEFORE));
        std::vector<int> taken = UseUpDescriptors(findings);

        host_.SetMode(MODE_RUN);
        const platform::host::ControlCreation refused =
            host_.CreateControl(form_, "KlovaBox", "", 10, 10, 200, 162);
        findings.Expect(refused.answer == ERR_OPEN, "the creation answered ", refused.answer);
        findings.Expect(refused.control == 0, "a control was made");
        findings.Expect(host_.ErrorMessage(ERR_OPEN) == "Unable to Open List File", "the text for 30000 is \"",
                        host_.ErrorMessage(ERR_OPEN).value_or("none"), "\"");

        for (HCTL control : before) ExpectWorking(findings, control, LINES_BEFORE, "out of descriptors");
        if (!before.empty()) ExpectClearWorking(findings, before.back(), "out of descriptors");

        ::close(taken.back());
        taken.pop_back();
        const HCTL fresh = MakeFilled(findings, LINES_BEFORE);
        ExpectWorking(findings, fresh, LINES_BEFORE, "with a descriptor freed");
        // The new control took the one descriptor that was free.
        host_.SetMode(MODE_RUN);
        findings.Expect(host_.CreateControl(form_, "KlovaBox", "", 10, 10, 200, 162).answer == ERR_OPEN,
                        "a creation with the freed descriptor taken again succeeded");

        for (int file : taken) ::close(file);
        findings.Expect(directory_.Files().size() == before.size() + 1, "the refused creations left files");
        host_.DestroyControl(fresh);
        for (HCTL control : before) host_.DestroyControl(control);
        findings.Expect(directory_.Files().empty(), "list files are left");
    });
    EXPECT_EQ(found, "");
    EXPECT_EQ(directory_.Files(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, OutOfDescriptors,
                         testing::Values(DescriptorCase{"WithControlsAtWork", 3},
                                         DescriptorCase{"AtTheProcesssFirstListFile", 0}),
                         test_support::CaseNames{});

}  // namespace
}  // namespace reliability_test
