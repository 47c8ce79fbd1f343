// KERNEL32: temporary file names and the list file's handles.
#include <cerrno>

#include "platform/win32/native/native.h"
#include "platform/win32/native/windows_api.h"

namespace win32::native {
namespace {

HANDLE Real(File file) {
    return static_cast<HANDLE>(file);
}

OVERLAPPED At(std::int64_t position) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(position & 0xFFFFFFFF);
    at.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(position) >> 32);
    return at;
}

}  // namespace

unsigned GetTempFileName(const std::string& prefix, unsigned unique, std::string& name) {
    char folder[MAX_PATH + 1];
    char made[MAX_PATH + 1];
    name.clear();
    const DWORD folderLength = GetTempPathA(sizeof folder, folder);
    if (folderLength == 0 || folderLength > MAX_PATH) return 0;
    const UINT number = GetTempFileNameA(folder, prefix.c_str(), unique, made);
    if (number != 0) name = made;
    return number;
}

int StringLength(const char* text) {
    return lstrlenA(text);
}

File OpenListFile(const std::string& path) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_TEMPORARY, nullptr);
    return file == INVALID_HANDLE_VALUE ? nullptr : file;
}

long ReadAt(File file, void* bytes, std::size_t count, std::int64_t position) {
    OVERLAPPED at = At(position);
    DWORD moved = 0;
    if (ReadFile(Real(file), bytes, static_cast<DWORD>(count), &moved, &at)) return static_cast<long>(moved);
    return GetLastError() == ERROR_HANDLE_EOF ? 0 : -1;
}

long WriteAt(File file, const void* bytes, std::size_t count, std::int64_t position) {
    OVERLAPPED at = At(position);
    DWORD moved = 0;
    if (WriteFile(Real(file), bytes, static_cast<DWORD>(count), &moved, &at)) return static_cast<long>(moved);
    return -1;
}

bool CloseFile(File file) {
    return CloseHandle(Real(file)) != 0;
}

bool DeleteFile(const std::string& path) {
    return DeleteFileA(path.c_str()) != 0;
}

std::size_t OpenHandleCount() {
    DWORD count = 0;
    return GetProcessHandleCount(GetCurrentProcess(), &count) ? count : 0;
}

int LastErrorNumber() {
    switch (GetLastError()) {
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return ENOENT;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
            return EACCES;
        default:
            return EIO;
    }
}

}  // namespace win32::native
