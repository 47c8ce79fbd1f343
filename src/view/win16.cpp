// The window system installed behind the window and drawing services, which
// every call of them reads.
#include "view/win16.h"

constinit InstalledSeam<WindowSystem> installedWindowSystem("no window system installed");

WindowSystem* InstallWindowSystem(WindowSystem* system) {
    return installedWindowSystem.Install(system);
}

WindowSystem& InstalledWindowSystem() {
    return installedWindowSystem.Get();
}

void SetRect(RECT* rect, INT16 left, INT16 top, INT16 right, INT16 bottom) {
    *rect = RECT{left, top, right, bottom};
}
