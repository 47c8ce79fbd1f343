// Forwards every host service to the installed host.
#include "host/vbapi.h"

#include <cstdio>
#include <cstdlib>

namespace {
HostServices* installed = nullptr;
}  // namespace

HostServices* InstallHostServices(HostServices* host) {
    HostServices* previous = installed;
    installed = host;
    return previous;
}

HostServices& InstalledHostServices() {
    if (installed == nullptr) {
        std::fputs("klova: no host installed\n", stderr);
        std::abort();
    }
    return *installed;
}

WORD HostRegisterModel(HINSTANCE library, SEGPTR model) { return InstalledHostServices().HostRegisterModel(library, model); }
SEGPTR HostDerefControl(HCTL control) { return InstalledHostServices().HostDerefControl(control); }
LONG HostDefaultProc(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return InstalledHostServices().HostDefaultProc(control, window, message, wParam, lParam);
}
WORD HostFireEvent(HCTL control, WORD event, void* parameters) {
    return InstalledHostServices().HostFireEvent(control, event, parameters);
}
WORD HostGetControlProperty(HCTL control, WORD property, DWORD* value) {
    return InstalledHostServices().HostGetControlProperty(control, property, value);
}
HSZ HostCreateString(WORD controlHigh, LPCSTR text) { return InstalledHostServices().HostCreateString(controlHigh, text); }
void HostDestroyString(HSZ text) { InstalledHostServices().HostDestroyString(text); }
SEGPTR HostDerefString(HSZ text) { return InstalledHostServices().HostDerefString(text); }
WORD HostGetMode() { return InstalledHostServices().HostGetMode(); }
HCTL HostControlFromWindow(HWND window) { return InstalledHostServices().HostControlFromWindow(window); }
LONG HostXPixelsToTwips(INT16 pixels) { return InstalledHostServices().HostXPixelsToTwips(pixels); }
LONG HostYTwipsToPixels(LONG twips) { return InstalledHostServices().HostYTwipsToPixels(twips); }
WORD HostSetErrorMessage(WORD code, LPCSTR text) { return InstalledHostServices().HostSetErrorMessage(code, text); }
