/*
 * Copies the text into movable global memory with CR LF line ends and gives that memory to the
 * Windows clipboard as CF_TEXT.
 */
#include <windows.h>

#include <cstring>

#include "clipboard.h"

namespace view {

bool CopyToClipboard(const std::string& text) {
    // Text on Windows' clipboard ends its lines with CR LF.
    std::string crlf;
    crlf.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, crlf.size() + 1);
    if (memory == nullptr) return false;
    void* bytes = GlobalLock(memory);
    std::memcpy(bytes, crlf.c_str(), crlf.size() + 1);
    GlobalUnlock(memory);
    if (!OpenClipboard(nullptr)) {
        GlobalFree(memory);
        return false;
    }
    EmptyClipboard();
    // Once this succeeds the system owns the memory, so it is freed below only on failure.
    const bool set = SetClipboardData(CF_TEXT, memory) != nullptr;
    CloseClipboard();
    if (!set) GlobalFree(memory);
    return set;
}

}  // namespace view
