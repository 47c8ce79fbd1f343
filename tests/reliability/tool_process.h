// A tool (klova-script, klova-demo) run as a process of its own with its list
// files in a temporary folder of the test's: fed its input through a pipe as
// it goes, its output read through another at its end.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace reliability_test {

class ToolProcess {
public:
    // argv[0] is the program's path.
    ToolProcess(const std::vector<std::string>& argv, const std::filesystem::path& tmpdir);
    ToolProcess(const ToolProcess&) = delete;
    ToolProcess& operator=(const ToolProcess&) = delete;
    // Kills it if it still runs, and waits for it.
    ~ToolProcess();

    void Say(const std::string& lines);
    // The next line of its output, without its line feed; what it wrote
    // before its end when it ends first.
    std::string ReadLine();
    void Signal(int signal);
    // Waits until it sleeps, as it does waiting for its next input: false when
    // it did not within a minute.
    bool AwaitSleeping() const;

    // Waits for it to end with its input still open: false when it does not
    // within a minute.
    bool AwaitEnd();
    // Ends its input and waits for its end.
    void Finish();

    std::string output;
    int status = 0;  // as waitpid gives it

private:
    pid_t pid_ = 0;
    bool ended_ = false;
    int input_ = -1;
    int output_ = -1;
};

// klova-script reading its script from standard input.
class ScriptRunner : public ToolProcess {
public:
    explicit ScriptRunner(const std::filesystem::path& tmpdir) : ToolProcess({KLOVA_SCRIPT_PROGRAM}, tmpdir) {}
};

// Waits for a list file in the folder other than the given one to reach the
// size; a test failure and an empty path when none does within a minute.
std::filesystem::path AwaitListFile(const std::filesystem::path& folder, const std::filesystem::path& other,
                                    std::uintmax_t size);

}  // namespace reliability_test
