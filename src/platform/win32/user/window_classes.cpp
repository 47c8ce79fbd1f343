/*
 * Keeps the class table that window creation looks names up in, and makes a real class the first
 * time a name is registered. Table and set share the lower-cased name as key, but a reset empties
 * just the table.
 */
#include "platform/win32/user/window_classes.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "platform/win32/native/native.h"

namespace win32::user {
namespace {

std::map<std::string, platform::user::WindowClass> classes;
// Real classes live as long as the process; a class registered again after
// a reset finds its real one there.
std::set<std::string> realClasses;

std::string Folded(std::string name) {
    // tolower is undefined for negative values, so each character goes through unsigned char.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

}  // namespace

// The pointer leads into the table and stays good until ResetClasses.
const platform::user::WindowClass* LookUpClass(const std::string& name) {
    const auto found = classes.find(Folded(name));
    return found == classes.end() ? nullptr : &found->second;
}

void ResetClasses() {
    classes.clear();
}

}  // namespace win32::user

namespace platform::user {

BOOL RegisterClass(const WindowClass& windowClass) {
    const std::string key = win32::user::Folded(windowClass.name);
    if (windowClass.procedure == nullptr || win32::user::classes.contains(key)) return 0;
    if (!win32::user::realClasses.contains(key)) {
        // A refusal here leaves both stores unchanged, so the same name can be tried again.
        if (!win32::native::RegisterWindowClass(windowClass.name, windowClass.style)) return 0;
        win32::user::realClasses.insert(key);
    }
    win32::user::classes.emplace(key, windowClass);
    return 1;
}

}  // namespace platform::user
