#include "platform/reference/kernel/locked_file_making.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace platform::kernel {
namespace {

// The characters of the name's six, as the C library's temporary names use them.
constexpr char NAME_CHARACTERS[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t NAME_LENGTH = 6;
constexpr std::size_t SUFFIX_LENGTH = 4;  // ".TMP"
// A taken name is met about once in 56 billion tries; so many in a row mean
// that something else is wrong.
constexpr int NAME_TRIES = 100;

std::size_t NameStart(const std::string& name) {
    return name.size() - SUFFIX_LENGTH - NAME_LENGTH;
}

// Draws fresh characters for every name, so that processes forked from one
// another do not try the same names in step.
void DrawName(std::string& name) {
    unsigned char random[NAME_LENGTH] = {};
    if (::getrandom(random, sizeof random, 0) != sizeof random) {
        // Only a kernel without getrandom comes here; a taken name is tried again.
        for (unsigned char& byte : random) byte = static_cast<unsigned char>(std::rand());
    }
    for (std::size_t i = 0; i < NAME_LENGTH; ++i) {
        name[NameStart(name) + i] = NAME_CHARACTERS[random[i] % (sizeof NAME_CHARACTERS - 1)];
    }
}

void RestorePattern(std::string& name) {
    name.replace(NameStart(name), NAME_LENGTH, NAME_LENGTH, 'X');
}

std::string Folder(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? "." : name.substr(0, slash == 0 ? 1 : slash);
}

// Links the file at source to a free name drawn from the pattern; false when
// the folder cannot link, or no free name was found.
bool LinkToFreeName(const std::string& source, std::string& name, int flags) {
    for (int tries = 0; tries < NAME_TRIES; ++tries) {
        DrawName(name);
        if (::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, name.c_str(), flags) == 0) return true;
        if (errno != EEXIST) break;
    }
    RestorePattern(name);
    return false;
}

bool NamesFile(const std::string& name, int file) {
    struct stat named {};
    struct stat opened {};
    return ::lstat(name.c_str(), &named) == 0 && ::fstat(file, &opened) == 0 && named.st_dev == opened.st_dev &&
           named.st_ino == opened.st_ino;
}

}  // namespace

int MakeByLinkingAnonymous(std::string& name) {
    const int file = ::open(Folder(name).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (file < 0) return -1;
    // Linking an open descriptor by its name under /proc needs no privilege.
    if (::flock(file, LOCK_EX | LOCK_NB) == 0 &&
        LinkToFreeName("/proc/self/fd/" + std::to_string(file), name, AT_SYMLINK_FOLLOW)) {
        return file;
    }
    ::close(file);
    return -1;
}

int MakeByLinkingHidden(std::string& name) {
    std::string hidden = name;
    RestorePattern(hidden);
    hidden.insert(hidden.rfind('/') + 1, 1, '.');
    const int file = ::mkostemps(hidden.data(), SUFFIX_LENGTH, O_CLOEXEC);  // mode 0600
    if (file < 0) return -1;
    const bool linked = ::flock(file, LOCK_EX | LOCK_NB) == 0 && LinkToFreeName(hidden, name, 0);
    ::unlink(hidden.c_str());
    if (linked) return file;
    ::close(file);
    return -1;
}

int MakeThenLock(std::string& name) {
    for (int tries = 0; tries < NAME_TRIES; ++tries) {
        RestorePattern(name);
        const int file = ::mkostemps(name.data(), SUFFIX_LENGTH, O_CLOEXEC);
        if (file < 0) break;
        const int locked = ::flock(file, LOCK_EX | LOCK_NB);
        // A folder that takes no locks at all takes none for a sweep either.
        if (locked != 0 && errno != EWOULDBLOCK) return file;
        // A sweep that came between the making and the lock holds the file,
        // or has removed its name already: it is the sweep's to remove, and
        // another is made.
        if (locked == 0 && NamesFile(name, file)) return file;
        ::close(file);
    }
    RestorePattern(name);
    return -1;
}

int MakeLockedFile(std::string& name) {
    for (auto way : {MakeByLinkingAnonymous, MakeByLinkingHidden, MakeThenLock}) {
        const int file = way(name);
        if (file >= 0) return file;
    }
    return -1;
}

}  // namespace platform::kernel
