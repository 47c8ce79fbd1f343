/*
 * Sweeps a folder of list files that nobody holds any more. Each entry passes a test of its name,
 * then of its type and owner, and last an attempt at its lock, which fails while another open
 * description holds one. Only a file that passes them all loses its name.
 */
#include "platform/reference/kernel/stale_list_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace platform::kernel {
namespace {

constexpr std::string_view PREFIX = "~KLOVA";
constexpr std::string_view SUFFIX = ".TMP";
constexpr std::size_t NAME_LENGTH = 6;

// An inode number is unique only within its device, so both must match.
bool SameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// A symbolic link fails the first test, since Named does not follow links.
bool Ours(const struct stat& file) {
    return S_ISREG(file.st_mode) && file.st_uid == ::geteuid();
}

// The name as it stands in the folder, its link itself if it is one.
bool Named(int folder, const char* name, struct stat& file) {
    return ::fstatat(folder, name, &file, AT_SYMLINK_NOFOLLOW) == 0;
}

void RemoveIfStale(int folder, const char* name) {
    struct stat named {};
    if (!Named(folder, name, named) || !Ours(named)) return;
    // No blocking open (a name made a FIFO in between), no terminal taken.
    const int file = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) return;
    struct stat opened {};
    // The lock is tried without waiting, so a file in use is passed over. The name is looked up
    // again once the lock is held, because unlinkat removes whatever bears the name by then, which
    // could be another file put there since the first look.
    if (::fstat(file, &opened) == 0 && SameFile(opened, named) && ::flock(file, LOCK_EX | LOCK_NB) == 0 &&
        Named(folder, name, named) && SameFile(opened, named)) {
        ::unlinkat(folder, name, 0);
    }
    ::close(file);  // and with it the lock
}

}  // namespace

bool IsListFileName(std::string_view name) {
    // The length is tested first: 6 + 6 + 4 = 16 characters, so that the prefix and suffix cannot
    // overlap and the six between them exist.
    if (name.size() != PREFIX.size() + NAME_LENGTH + SUFFIX.size() || !name.starts_with(PREFIX) ||
        !name.ends_with(SUFFIX)) {
        return false;
    }
    const std::string_view own = name.substr(PREFIX.size(), NAME_LENGTH);
    return std::all_of(own.begin(), own.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

void SweepStaleListFiles(const std::string& folder) {
    DIR* entries = ::opendir(folder.c_str());
    if (entries == nullptr) return;
    while (const dirent* entry = ::readdir(entries)) {
        // Names are resolved against the open folder, not its path, so a folder renamed during the
        // sweep is still the one worked on.
        if (IsListFileName(entry->d_name)) RemoveIfStale(::dirfd(entries), entry->d_name);
    }
    ::closedir(entries);
}

}  // namespace platform::kernel
