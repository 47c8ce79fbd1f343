// What the tests of temporary files look at: a folder of their own, locks,
// descriptors, other processes.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/common/kernel/temporary_folder.h"

namespace kernel_test {

// A temporary folder of the test's own, made TMPDIR while it lives.
class TemporaryFolder {
public:
    const std::filesystem::path& Path() const { return directory_.Path(); }
    std::set<std::string> Names() const {
        const std::vector<std::string> files = directory_.Files();
        return {files.begin(), files.end()};
    }

private:
    platform::kernel::TemporaryFolder directory_{"klova-kernel"};
    platform::kernel::TempFolderSetting tmpdir_{directory_.Path()};
};

// Whether some open description holds an flock on the file: a new one, even
// of this process, cannot take it then.
inline bool LockedByAnother(const std::string& path) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    const bool locked = ::flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(file);
    return locked;
}

inline long OpenDescriptors() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator{});
}

// Starts the function in a forked process of its own, which exits with its
// answer.
inline pid_t StartChild(const std::function<int()>& run) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(run());
    return child;
}

// The child's exit status, or -1 when it did not exit by itself.
inline int AwaitChild(pid_t child) {
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

inline int InChild(const std::function<int()>& run) {
    return AwaitChild(StartChild(run));
}

}  // namespace kernel_test
