// KERNEL32: temporary file names and the list file's handles.
#include <algorithm>
#include <cerrno>

#include "platform/win32/native/native.h"
#include "platform/win32/native/windows_api.h"

namespace win32::native {
namespace {

HANDLE Real(File file) {
    return static_cast<HANDLE>(file);
}

// A position given in an OVERLAPPED costs Wine a round trip to its server
// (about 95 us a call); a seek and a plain transfer cost about 1.6 us.
bool Seek(File file, std::int64_t position) {
    LARGE_INTEGER to{};
    to.QuadPart = position;
    return SetFilePointerEx(Real(file), to, nullptr, FILE_BEGIN) != 0;
}

constexpr DWORD ZERO_PIECE_BYTES = 64 * 1024;

// Zeros from the file's end up to end, written in pieces.
bool ExtendWithZeros(File file, std::int64_t from, std::int64_t end) {
    static const char zeros[ZERO_PIECE_BYTES] = {};
    if (!Seek(file, from)) return false;
    while (from < end) {
        const DWORD piece = static_cast<DWORD>(std::min<std::int64_t>(end - from, ZERO_PIECE_BYTES));
        DWORD moved = 0;
        // A write that succeeds but moves nothing counts as failure; otherwise the loop would
        // never end.
        if (!WriteFile(Real(file), zeros, piece, &moved, nullptr) || moved == 0) return false;
        from += moved;
    }
    return true;
}

// Tells a file system that cannot allocate ahead from one that is full. Only the first may fall
// back to writing zeros.
bool AllocationUnsupported(DWORD error) {
    return error == ERROR_CALL_NOT_IMPLEMENTED || error == ERROR_NOT_SUPPORTED ||
           error == ERROR_INVALID_FUNCTION;
}

}  // namespace

// With unique 0 Windows picks a free number and creates the file, which the caller then has to
// delete; any other number only forms the name.
unsigned GetTempFileName(const std::string& prefix, unsigned unique, std::string& name) {
    char folder[MAX_PATH + 1];
    char made[MAX_PATH + 1];
    name.clear();
    const DWORD folderLength = GetTempPathA(sizeof folder, folder);
    // A length above MAX_PATH is the room Windows would have needed, and folder then holds no
    // usable path.
    if (folderLength == 0 || folderLength > MAX_PATH) return 0;
    const UINT number = GetTempFileNameA(folder, prefix.c_str(), unique, made);
    if (number != 0) name = made;
    return number;
}

std::string TempPath() {
    char folder[MAX_PATH + 1];
    const DWORD length = GetTempPathA(sizeof folder, folder);
    return length == 0 || length > MAX_PATH ? std::string() : std::string(folder, length);
}

int StringLength(const char* text) {
    return lstrlenA(text);
}

// An existing file keeps its contents. While the handle is open a second opening fails with a
// sharing violation, which LastErrorNumber turns into EACCES. The invalid handle value becomes
// null, so callers test for null alone.
File OpenListFile(const std::string& path) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_TEMPORARY, nullptr);
    return file == INVALID_HANDLE_VALUE ? nullptr : file;
}

// Answers the bytes read, which may be fewer than count near the end of the file; a read at or
// past the end gives 0, not an error.
long ReadAt(File file, void* bytes, std::size_t count, std::int64_t position) {
    DWORD moved = 0;
    if (Seek(file, position) && ReadFile(Real(file), bytes, static_cast<DWORD>(count), &moved, nullptr))
        return static_cast<long>(moved);
    return GetLastError() == ERROR_HANDLE_EOF ? 0 : -1;
}

long WriteAt(File file, const void* bytes, std::size_t count, std::int64_t position) {
    DWORD moved = 0;
    if (Seek(file, position) && WriteFile(Real(file), bytes, static_cast<DWORD>(count), &moved, nullptr))
        return static_cast<long>(moved);
    return -1;
}

// For a file of 1000 bytes, position 900 and length 100 need nothing, as the range ends at 1000.
// Length 300 ends at 1200: that much is allocated, or zeros are written from 1000 to 1200.
bool ReserveRoom(File file, std::int64_t position, std::int64_t length) {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(Real(file), &size)) return false;
    const std::int64_t end = position + length;
    // Bytes the file holds already were written, so their room is there.
    if (end <= size.QuadPart) return true;
    FILE_ALLOCATION_INFO allocation{};
    allocation.AllocationSize.QuadPart = end;
    if (SetFileInformationByHandle(Real(file), FileAllocationInfo, &allocation, sizeof allocation)) return true;
    return AllocationUnsupported(GetLastError()) && ExtendWithZeros(file, size.QuadPart, end);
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

// Reads the thread's last error, so it must run straight after the failed call, before another
// Windows call replaces the value. Errors not listed become EIO.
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
