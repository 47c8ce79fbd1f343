#include "platform/user/window_store.h"

#include <map>
#include <utility>

namespace platform::user {

namespace {

// Window handles start well above the small numbers that stand for "some
// handle" in callers' mistakes, and only ever count up, so a stale handle
// never names a newer window.
constexpr DWORD FIRST_WINDOW_HANDLE = 0x1000;
constexpr DWORD LAST_WINDOW_HANDLE = 0xFFFF;

std::map<HWND, Window> windows;
DWORD nextHandle = FIRST_WINDOW_HANDLE;

}  // namespace

Window* LookUpWindow(HWND handle) {
    const auto found = windows.find(handle);
    return found == windows.end() ? nullptr : &found->second;
}

Window* AddWindow(Window window) {
    if (nextHandle > LAST_WINDOW_HANDLE) return nullptr;
    window.handle = static_cast<HWND>(nextHandle++);
    const HWND handle = window.handle;
    return &windows.emplace(handle, std::move(window)).first->second;
}

void RemoveWindow(HWND handle) {
    windows.erase(handle);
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
    windows.clear();
    nextHandle = FIRST_WINDOW_HANDLE;
}

}  // namespace platform::user
