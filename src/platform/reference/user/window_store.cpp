/*
 * Owns all windows in a map and mirrors them in a table of pointers for quick lookup. Adding,
 * removing and resetting must change both together, or LookUpWindow would return a dangling
 * pointer.
 */
#include "platform/reference/user/window_store.h"

#include <map>
#include <utility>

namespace platform::user {

constinit std::array<Window*, LAST_WINDOW_HANDLE + 1 - FIRST_WINDOW_HANDLE> windowByHandle{};

namespace {

// The windows in handle order, which is creation order.
std::map<HWND, Window> windows;
// Wider than a handle, so it can step past 0xFFFF and stay there as the sign that no handles are
// left.
DWORD nextHandle = FIRST_WINDOW_HANDLE;

}  // namespace

Window* AddWindow(Window window) {
    if (nextHandle > LAST_WINDOW_HANDLE) return nullptr;
    window.handle = static_cast<HWND>(nextHandle++);
    const HWND handle = window.handle;
    // Map nodes do not move when others come or go, so this pointer holds until the window is
    // erased.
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

// Depth first: a child's whole subtree comes before its next sibling.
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

std::size_t WindowCount() {
    return windows.size();
}

void ResetWindowStore() {
    // Clears only the slots in use, leaving the rest of the table untouched.
    for (const auto& [handle, window] : windows) windowByHandle[handle - FIRST_WINDOW_HANDLE] = nullptr;
    windows.clear();
    nextHandle = FIRST_WINDOW_HANDLE;
}

}  // namespace platform::user
