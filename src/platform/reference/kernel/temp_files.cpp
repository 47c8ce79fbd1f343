// Temporary file names in the system's directory for temporary files.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/common/kernel/kernel.h"
#include "platform/common/kernel/temporary_folder.h"
#include "platform/reference/kernel/list_files.h"
#include "platform/reference/kernel/locked_file_making.h"
#include "platform/reference/kernel/stale_list_files.h"

namespace platform::kernel {
namespace {

// Room for the name, terminator included, as the 16-bit caller reserves it.
constexpr std::size_t NAME_BYTES = 144;

WORD NumberFromName(const std::string& name) {
    WORD number = 0;
    for (char c : name) number = static_cast<WORD>(number * 31 + static_cast<unsigned char>(c));
    return number == 0 ? 1 : number;
}

// Once in each process, a forked one included: what died since is gone
// before this process adds files of its own.
void SweepOnceInThisProcess(const std::string& folder) {
    static pid_t sweptIn = 0;
    if (sweptIn == ::getpid()) return;
    sweptIn = ::getpid();
    SweepStaleListFiles(folder);
}

}  // namespace

// With unique 0 the name is made and the file created, empty and readable and
// writable by its owner only, in one exclusive step, so that no other process
// can take the name between the two. With another unique number the name is
// only formed from it, as the system does. The file is locked from before its
// name shows it until its last handle closes (see PosixListFiles).
INT16 GetTempFileName(BYTE /*drive*/, LPCSTR prefix, UINT unique, LPSTR tempFileName) {
    const std::string folder = TempFilesFolder().string();
    SweepOnceInThisProcess(folder);
    std::string name = folder + "/~" + (prefix != nullptr ? prefix : "");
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
        const int file = MakeLockedFile(name);
        if (file < 0) {
            tempFileName[0] = '\0';
            return 0;
        }
        ListFiles().KeepMadeFile(name, file);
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
