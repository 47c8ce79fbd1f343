/*
 * Starts programs with fork and exec and collects their exit status without waiting past a
 * deadline. The constructor prepares the arrays and forks; the child redirects its streams and
 * execs, while the parent keeps the process id. WaitFor stores the status once the child is
 * reaped, and from then on no method uses the id for a signal or a wait, since the system may have
 * given it to another process.
 */
#include "view_tool/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <thread>

#include "platform/common/kernel/temporary_folder.h"

namespace view_tool {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto POLL_STEP = std::chrono::milliseconds(10);

// Runs in the child, where a failure can only be told by the exit status: 126 here, against 127
// when the program cannot be executed.
void Redirect(const std::string& path, int fd, int flags) {
    const int opened = ::open(path.c_str(), flags, 0644);
    if (opened < 0) ::_exit(126);
    ::dup2(opened, fd);
    ::close(opened);
}

// The pointers lead into the strings of the given vector, which must stay alive and unchanged
// while they are in use. The null pointer at the end marks the end of the list for exec.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The test's environment with the setup's variables put over it.
std::vector<std::string> EnvironmentOf(const ChildSetup& setup) {
    std::vector<std::string> variables = setup.environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string entry = *variable;
        // The name keeps its equals sign, so that a given PATHS=x does not replace PATH=/bin.
        const std::string name = entry.substr(0, entry.find('=') + 1);
        bool replaced = false;
        for (const std::string& given : setup.environment) replaced = replaced || given.starts_with(name);
        if (!replaced) variables.push_back(entry);
    }
    return variables;
}

// In the child: never returns.
[[noreturn]] void Exec(const ChildSetup& setup, char* const* argv, char* const* environment) {
    Redirect(setup.stdinPath, STDIN_FILENO, O_RDONLY);
    Redirect(setup.stdoutPath, STDOUT_FILENO, O_WRONLY | O_CREAT | O_TRUNC);
    Redirect(setup.stderrPath, STDERR_FILENO, O_WRONLY | O_CREAT | O_TRUNC);
    // dup2 leaves the copy open across exec; a descriptor that is 3 already must be told so.
    if (setup.passedFd == 3) ::fcntl(3, F_SETFD, 0);
    if (setup.passedFd >= 0 && setup.passedFd != 3) ::dup2(setup.passedFd, 3);
    ::execvpe(argv[0], argv, environment);
    ::_exit(127);
}

// An exit with 2 gives 2; an end by SIGKILL, signal 9, gives 137.
int StatusOf(int waited) {
    return WIFEXITED(waited) ? WEXITSTATUS(waited) : 128 + WTERMSIG(waited);
}

}  // namespace

ChildProcess::ChildProcess(const ChildSetup& setup) {
    // The arrays are built before the fork, so the child need not allocate memory, which could
    // hang if another thread held the allocator's lock at that moment.
    std::vector<std::string> arguments = setup.argv;
    std::vector<std::string> environment = EnvironmentOf(setup);
    const std::vector<char*> argv = Pointers(arguments);
    const std::vector<char*> envp = Pointers(environment);
    pid_ = ::fork();
    if (pid_ == 0) Exec(setup, argv.data(), envp.data());
}

ChildProcess::~ChildProcess() {
    if (pid_ <= 0 || status_) return;
    ::kill(pid_, SIGKILL);
    int waited = 0;
    ::waitpid(pid_, &waited, 0);
}

void ChildProcess::Signal(int signal) const {
    if (pid_ > 0 && !status_) ::kill(pid_, signal);
}

std::optional<int> ChildProcess::WaitFor(std::chrono::milliseconds wait) {
    if (status_ || pid_ <= 0) return status_;
    const auto until = Clock::now() + wait;
    for (;;) {
        int waited = 0;
        if (::waitpid(pid_, &waited, WNOHANG) == pid_) {
            status_ = StatusOf(waited);
            return status_;
        }
        // Checked after the poll, so a wait of zero still looks once.
        if (Clock::now() >= until) return std::nullopt;
        std::this_thread::sleep_for(POLL_STEP);
    }
}

CommandResult RunCommand(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                         std::chrono::milliseconds deadline) {
    const platform::kernel::TemporaryFolder directory("klova-view-command");
    const std::string output = directory / "out";
    const std::string errors = directory / "err";
    CommandResult result;
    {
        // The inner block destroys the child before its files are read: one that missed the
        // deadline is killed and reaped by then and writes no more.
        ChildProcess child({argv, environment, "/dev/null", output, errors});
        result.status = child.WaitFor(deadline);
    }
    result.output = ReadWhole(output);
    result.errors = ReadWhole(errors);
    return result;
}

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace view_tool
