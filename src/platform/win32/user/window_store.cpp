/*
 * Ties 16-bit handles to real windows, with one map for each direction. ReserveWindow files an
 * entry and marks it pending; BindPending adds the real window at the dispatcher's first message
 * from it. Until then Find and RealOf treat the handle as unknown.
 */
#include "platform/win32/user/window_store.h"

#include <map>
#include <optional>

namespace win32::user {
namespace {

constexpr DWORD FIRST_WINDOW_HANDLE = 0x1000;
constexpr DWORD LAST_WINDOW_HANDLE = 0xFFFF;

std::map<HWND, WindowEntry> windows;
std::map<native::Window, HWND> handles;
// Wider than a handle, so it can step past 0xFFFF and stop further reservations instead of
// wrapping; 61440 handles are available between resets.
DWORD nextHandle = FIRST_WINDOW_HANDLE;
std::optional<HWND> pending;

}  // namespace

HWND ReserveWindow(WindowEntry entry) {
    if (nextHandle > LAST_WINDOW_HANDLE) return 0;
    const HWND handle = static_cast<HWND>(nextHandle++);
    windows[handle] = entry;
    pending = handle;
    return handle;
}

void BindPending(native::Window real) {
    if (!pending) return;
    windows[*pending].real = real;
    handles[real] = *pending;
    pending.reset();
}

void DropPending() {
    if (pending && windows[*pending].real == nullptr) windows.erase(*pending);
    pending.reset();
}

void ForgetWindow(HWND handle) {
    const auto found = windows.find(handle);
    if (found == windows.end()) return;
    // The reverse entry goes first, since its key is read from the entry erased next.
    handles.erase(found->second.real);
    windows.erase(found);
}

WindowEntry* Find(HWND handle) {
    const auto found = windows.find(handle);
    return found == windows.end() || found->second.real == nullptr ? nullptr : &found->second;
}

native::Window RealOf(HWND handle) {
    const WindowEntry* entry = Find(handle);
    return entry != nullptr ? entry->real : nullptr;
}

HWND HandleOf(native::Window real) {
    if (real == nullptr) return 0;
    const auto found = handles.find(real);
    return found == handles.end() ? 0 : found->second;
}

// The list is a copy, so a caller can walk it while painting or destroying windows changes the
// table.
std::vector<HWND> AllHandles() {
    std::vector<HWND> all;
    for (const auto& [handle, entry] : windows)
        if (entry.real != nullptr) all.push_back(handle);
    return all;
}

void ResetWindowTable() {
    windows.clear();
    handles.clear();
    nextHandle = FIRST_WINDOW_HANDLE;
    pending.reset();
}

}  // namespace win32::user

namespace platform::user {

std::size_t WindowCount() {
    return win32::user::AllHandles().size();
}

}  // namespace platform::user
