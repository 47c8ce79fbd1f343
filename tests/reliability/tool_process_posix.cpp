/*
 * Starts a program with a pipe on its standard input and another on its standard output, then
 * drives it from the test. Say writes into the first pipe, while ReadLine and Finish take from the
 * second, so a line that ReadLine took does not turn up in output again. The waits poll a
 * millisecond apart and give up after a minute. AwaitEnd collects the exit status and sets ended_,
 * which tells Finish and the destructor that the process id is used up.
 */
#include "reliability/tool_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string_view>
#include <thread>

extern char** environ;

namespace reliability_test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr auto AWAIT_DEADLINE = std::chrono::seconds(60);
constexpr auto POLL_STEP = std::chrono::milliseconds(1);

// The state letter of /proc/PID/stat, after the parenthesised command name.
char ProcessState(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    const std::string line((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name may itself hold spaces and parentheses, so the last parenthesis counts: "12
    // (a) b) S 1" gives S. A process without a readable stat file gives '?'.
    const std::size_t nameEnd = line.rfind(')');
    return nameEnd == std::string::npos || nameEnd + 2 >= line.size() ? '?' : line[nameEnd + 2];
}

}  // namespace

ToolProcess::ToolProcess(const std::vector<std::string>& argv, const fs::path& tmpdir) {
    int input[2];
    int output[2];
    // Close-on-exec keeps the test's own pipe ends out of the child; the dup2 copies lose the flag
    // and stay open there. A child holding the write end of its own input would never see that
    // input end.
    EXPECT_EQ(::pipe2(input, O_CLOEXEC), 0);
    EXPECT_EQ(::pipe2(output, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    std::vector<std::string> settings = {"TMPDIR=" + tmpdir.string()};
    for (char** setting = environ; *setting != nullptr; ++setting) {
        if (std::string_view(*setting).rfind("TMPDIR=", 0) != 0) settings.emplace_back(*setting);
    }
    std::vector<char*> environment;
    // Pointers are taken once the list is complete, since growing it could move the strings.
    for (std::string& setting : settings) environment.push_back(setting.data());
    environment.push_back(nullptr);
    std::vector<std::string> texts = argv;
    std::vector<char*> arguments;
    for (std::string& text : texts) arguments.push_back(text.data());
    arguments.push_back(nullptr);
    EXPECT_EQ(::posix_spawn(&pid_, arguments[0], &actions, nullptr, arguments.data(), environment.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(output[1]);
    input_ = input[1];
    output_ = output[0];
}

ToolProcess::~ToolProcess() {
    if (pid_ > 0) {
        if (!ended_) ::kill(pid_, SIGKILL);
        Finish();
    }
}

void ToolProcess::Say(const std::string& lines) {
    for (std::size_t sent = 0; sent < lines.size();) {
        const ssize_t written = ::write(input_, lines.data() + sent, lines.size() - sent);
        ASSERT_GT(written, 0);
        sent += static_cast<std::size_t>(written);
    }
}

std::string ToolProcess::ReadLine() {
    std::string line;
    // Reading byte by byte leaves what follows the line feed in the pipe for the next call.
    for (char byte; ::read(output_, &byte, 1) == 1 && byte != '\n';) line += byte;
    return line;
}

void ToolProcess::Signal(int signal) {
    ::kill(pid_, signal);
}

bool ToolProcess::AwaitSleeping() const {
    const auto deadline = Clock::now() + AWAIT_DEADLINE;
    while (Clock::now() < deadline) {
        if (ProcessState(pid_) == 'S') return true;
        std::this_thread::sleep_for(POLL_STEP);
    }
    return false;
}

bool ToolProcess::AwaitEnd() {
    const auto deadline = Clock::now() + AWAIT_DEADLINE;
    while (Clock::now() < deadline) {
        if (::waitpid(pid_, &status, WNOHANG) == pid_) return ended_ = true;
        std::this_thread::sleep_for(POLL_STEP);
    }
    return false;
}

void ToolProcess::Finish() {
    ::close(input_);
    char bytes[4096];
    // Output is drained before the wait, because a child blocked on a full pipe would never end.
    for (ssize_t count; (count = ::read(output_, bytes, sizeof bytes)) > 0;) output.append(bytes, count);
    ::close(output_);
    if (!ended_) ::waitpid(pid_, &status, 0);
    pid_ = 0;
}

fs::path AwaitListFile(const fs::path& folder, const fs::path& other, std::uintmax_t size) {
    const auto deadline = Clock::now() + AWAIT_DEADLINE;
    while (Clock::now() < deadline) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            std::error_code gone;
            // A file may vanish between listing and measuring; file_size then returns the largest
            // value, which passes the size test, so the error code must be checked after it.
            if (entry.path() != other && entry.file_size(gone) >= size && !gone) return entry.path();
        }
        std::this_thread::sleep_for(POLL_STEP);
    }
    ADD_FAILURE() << "no list file of " << size << " bytes came";
    return {};
}

}  // namespace reliability_test
