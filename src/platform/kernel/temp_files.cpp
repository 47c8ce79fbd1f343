// Temporary file names in the system's directory for temporary files.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/kernel/kernel.h"

namespace platform::kernel {
namespace {

// Room for the name, terminator included, as the 16-bit caller reserves it.
constexpr std::size_t NAME_BYTES = 144;

std::string TempDirectory() {
    const char* dir = std::getenv("TMPDIR");
    std::string path = (dir != nullptr && *dir != '\0') ? dir : "/tmp";
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

WORD NumberFromName(const std::string& name) {
    WORD number = 0;
    for (char c : name) number = static_cast<WORD>(number * 31 + static_cast<unsigned char>(c));
    return number == 0 ? 1 : number;
}

}  // namespace

// With unique 0 the name is made and the file created, empty and readable and
// writable by its owner only, in one exclusive step, so that no other process
// can take the name between the two. With another unique number the name is
// only formed from it, as the system does.
INT16 GetTempFileName(BYTE /*drive*/, LPCSTR prefix, UINT unique, LPSTR tempFileName) {
    std::string name = TempDirectory() + "/~" + (prefix != nullptr ? prefix : "");
    WORD number = static_cast<WORD>(unique);
    if (unique != 0) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%04X", unique);
        name += digits;
        name += ".TMP";
    } else {
        name += "XXXXXX.TMP";
        if (name.size() >= NAME_BYTES) {
            tempFileName[0] = '\0';
            return 0;
        }
        int fd = ::mkstemps(name.data(), 4);  // mkstemp creates the file with mode 0600
        if (fd < 0) {
            tempFileName[0] = '\0';
            return 0;
        }
        ::close(fd);
        number = NumberFromName(name);
    }
    if (name.size() >= NAME_BYTES) {
        tempFileName[0] = '\0';
        return 0;
    }
    std::memcpy(tempFileName, name.c_str(), name.size() + 1);
    return static_cast<INT16>(number);
}

INT16 lstrlen(LPCSTR text) {
    return text == nullptr ? 0 : static_cast<INT16>(std::strlen(text));
}

}  // namespace platform::kernel
