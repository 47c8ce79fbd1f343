#include "driver/klova_exports.h"

#include <stdexcept>
#include <string>

#include "host/exports.h"
#include "platform/common/loader/loader.h"

namespace driver {
namespace {

// The function the library exports under the name, of the type it is
// declared with.
template <typename Function>
Function* Export(HINSTANCE library, const char* name) {
    FARPROC procedure = platform::loader::GetProcAddress(library, name);
    if (procedure == nullptr) throw std::runtime_error(std::string("the Klova library exports no ") + name);
    return reinterpret_cast<Function*>(procedure);
}

}  // namespace

KlovaExports::KlovaExports(HINSTANCE library)
    : addLine_(Export<decltype(ADDLINE)>(library, "ADDLINE")),
      adjustColor_(Export<decltype(ADJUSTCOLOR)>(library, "ADJUSTCOLOR")),
      selectRange_(Export<decltype(SELECTRANGE)>(library, "SELECTRANGE")),
      getVersion_(Export<decltype(GETKLOVAVERSION)>(library, "GETKLOVAVERSION")) {}

}  // namespace driver
