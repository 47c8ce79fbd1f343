// Temporary file names from KERNEL32: GetTempFileName in the folder that
// GetTempPath names, with the name Windows forms (the first three letters
// of the prefix and four hexadecimal digits).
#include <cstring>
#include <string>

#include "platform/common/kernel/kernel.h"
#include "platform/win32/native/native.h"

namespace platform::kernel {
namespace {

// Room for the name, terminator included, as the 16-bit caller reserves it.
constexpr std::size_t NAME_BYTES = 144;

}  // namespace

INT16 GetTempFileName(BYTE /*drive*/, LPCSTR prefix, UINT unique, LPSTR tempFileName) {
    std::string name;
    const unsigned number = win32::native::GetTempFileName(prefix != nullptr ? prefix : "", unique, name);
    if (number == 0 || name.size() >= NAME_BYTES) {
        if (number != 0 && unique == 0) win32::native::DeleteFile(name);
        tempFileName[0] = '\0';
        return 0;
    }
    std::memcpy(tempFileName, name.c_str(), name.size() + 1);
    return static_cast<INT16>(number);
}

INT16 lstrlen(LPCSTR text) {
    return text == nullptr ? 0 : static_cast<INT16>(win32::native::StringLength(text));
}

}  // namespace platform::kernel
