// On Linux the drawing layer reads text in either code page; without the
// option, the user's locale decides.
#include <langinfo.h>
#include <strings.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "text_code_page.h"

namespace view {
namespace {

bool IsUtf8(const std::string& characterSet) {
    return ::strcasecmp(characterSet.c_str(), "UTF-8") == 0 || ::strcasecmp(characterSet.c_str(), "UTF8") == 0;
}

// The locale's name by the order in which the C library reads the variables.
std::string NamedLocale() {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return value;
    }
    return "";
}

// language_TERRITORY.CHARSET@modifier
std::string CharacterSetOfName(const std::string& name) {
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos) return "";
    return name.substr(dot + 1, name.find('@', dot) - dot - 1);
}

// UTF-8 when the character set of the locale (LC_ALL, else LC_CTYPE, else
// LANG) is UTF-8, else Windows-1252. A locale that is not installed is taken
// by its name, as en_US.UTF-8 still says that its user's text is UTF-8.
platform::gdi::CodePage LocaleCodePage() {
    // Asked of the C library, then put back: the rest of the viewer reads
    // bytes as the C locale does.
    const char* current = std::setlocale(LC_CTYPE, nullptr);
    const std::string previous = current != nullptr ? current : "C";
    const bool installed = std::setlocale(LC_CTYPE, "") != nullptr;
    const bool utf8 = IsUtf8(installed ? ::nl_langinfo(CODESET) : CharacterSetOfName(NamedLocale()));
    std::setlocale(LC_CTYPE, previous.c_str());
    return utf8 ? platform::gdi::CodePage::Utf8 : platform::gdi::CodePage::Windows1252;
}

}  // namespace

void UseCodePage(const std::optional<platform::gdi::CodePage>& asked) {
    platform::gdi::SetSystemCodePage(asked ? *asked : LocaleCodePage());
}

}  // namespace view
