// The code page the user's locale asks for.
#pragma once

#include "platform/reference/gdi/code_page.h"

namespace view {

// UTF-8 when the character set of the locale (LC_ALL, else LC_CTYPE, else
// LANG) is UTF-8, else Windows-1252. A locale that is not installed is taken
// by its name, as en_US.UTF-8 still says that its user's text is UTF-8.
platform::gdi::CodePage LocaleCodePage();

}  // namespace view
