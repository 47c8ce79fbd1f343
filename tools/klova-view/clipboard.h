// The desktop's clipboard, each system's own (clipboard_posix.cpp: SDL's,
// while the window is open; clipboard_win32.cpp: Windows' own).
#pragma once

#include <string>

namespace view {

// Puts the text on the clipboard as text; false when the system refuses it.
bool CopyToClipboard(const std::string& text);

}  // namespace view
