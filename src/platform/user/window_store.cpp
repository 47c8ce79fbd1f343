#include "platform/user/window_store.h"

#include <array>
#include <map>
#include <utility>

namespace platform::user {

namespace {

// Window handles start well above the small numbers that stand for "some
// handle" in callers' mistakes, and only ever count up, so a stale handle
// never names a newer window.
constexpr DWORD FIRST_WINDOW_HANDLE = 0x1000;
constexpr DWORD LAST_WINDOW_HANDLE = 0xFFFF;

// The windows in handle order, which is creation order.
std::map<HWND, Window> windows;
// The same windows by handle, so that finding one is one step: every service
// the control calls starts by finding its window. An entry for every handle
// needs no bounds test beyond the first handle, and the pages of handles not
// yet given out are never touched, so they cost no memory.
constinit std::array<Window*, LAST_WINDOW_HANDLE + 1 - FIRST_WINDOW_HANDLE> windowByHandle{};
DWORD nextHandle = FIRST_WINDOW_HANDLE;

}  // namespace

Window* LookUpWindow(HWND handle) {
    return handle >= FIRST_WINDOW_HANDLE ? windowByHandle[handle - FIRST_WINDOW_HANDLE] : nullptr;
}

Window* AddWindow(Window window) {
    if (nextHandle > LAST_WINDOW_HANDLE) return nullptr;
    window.handle = static_cast<HWND>(nextHandle++);
    const HWND handle = window.handle;
    Window* added = &windows.emplace(handle, std::move(window)).first->second;
    windowByHandle[handle - FIRST_WINDOW_HANDLE] = added;
    return added;
}

void RemoveWindow(HWND handle) {
    if (windows.erase(handle) != 0) windowByHandle[handle - FIRST_WINDOW_HANDLE] = nullptr;
}

std::vector<HWND> ChildWindows(HWND parent) {
    std::vector<HWND> children;
    for (const auto& [handle, window] : windows)
        if (window.parent == parent) children.push_back(handle);
    return children;
}

std::vector<HWND> WindowTree(HWND root) {
    std::vector<HWND> tree{root};
    for (const HWND child : ChildWindows(root)) {
        const std::vector<HWND> below = WindowTree(child);
        tree.insert(tree.end(), below.begin(), below.end());
    }
    return tree;
}

std::vector<HWND> AllWindows() {
    std::vector<HWND> all;
    for (const HWND top : ChildWindows(0)) {
        const std::vector<HWND> tree = WindowTree(top);
        all.insert(all.end(), tree.begin(), tree.end());
    }
    return all;
}

void ResetWindowStore() {
    for (const auto& [handle, window] : windows) windowByHandle[handle - FIRST_WINDOW_HANDLE] = nullptr;
    windows.clear();
    nextHandle = FIRST_WINDOW_HANDLE;
}

}  // namespace platform::user
