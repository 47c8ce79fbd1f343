/*
 * Keeps the registered window classes in one list, searched from the front by name.
 */
#include "platform/reference/user/window_classes.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace platform::user {

namespace {

std::vector<WindowClass> classes;

bool SameName(const std::string& a, const std::string& b) {
    // The four-iterator form also compares lengths; the casts keep negative chars out of tolower.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

// The pointer leads into the vector, so a later registration or reset may invalidate it.
const WindowClass* LookUpClass(const std::string& name) {
    for (const WindowClass& windowClass : classes)
        if (SameName(windowClass.name, name)) return &windowClass;
    return nullptr;
}

BOOL RegisterClass(const WindowClass& windowClass) {
    if (windowClass.procedure == nullptr || LookUpClass(windowClass.name) != nullptr) return 0;
    classes.push_back(windowClass);
    return 1;
}

void ResetWindowClasses() {
    classes.clear();
}

}  // namespace platform::user
