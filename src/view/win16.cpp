// The window and drawing services, each passed to the installed window system.
#include "view/win16.h"

namespace {
InstalledSeam<WindowSystem> installed("no window system installed");
}  // namespace

WindowSystem* InstallWindowSystem(WindowSystem* system) {
    return installed.Install(system);
}

WindowSystem& InstalledWindowSystem() {
    return installed.Get();
}

#define KLOVA_INSTALLED_SERVICE(result, name, parameters, arguments) \
    result name parameters {                                         \
        return installed.Get().name arguments;                       \
    }
KLOVA_WIN16_SERVICES(KLOVA_INSTALLED_SERVICE)
#undef KLOVA_INSTALLED_SERVICE

void SetRect(RECT* rect, INT16 left, INT16 top, INT16 right, INT16 bottom) {
    *rect = RECT{left, top, right, bottom};
}
