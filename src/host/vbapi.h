// The host seam: the numbered services of the custom-control host
// (interface 3.00), under their names.
//
// The control calls the free functions below. Which host answers is installed
// once with InstallHostServices; the reference host installs its own, and a
// test may install another.
#pragma once

#include <cstddef>

#include "view/win16.h"

// The host's 32-bit handle of one control; opaque but for its high word.
using HCTL = DWORD;
// The host's 32-bit handle of a zero-terminated text; 0 is none.
using HSZ = DWORD;

// Host modes answered by HostGetMode.
constexpr WORD MODE_DESIGN = 1;
constexpr WORD MODE_RUN = 2;

// What lParam points to when an array property is read or written.
#pragma pack(push, 1)
struct PropertyRequest {
    LONG data;      // new value, or the cell for the answer
    WORD element;   // the element number the program named
    WORD reserved;  // unused
    WORD index;     // must be 0
};
#pragma pack(pop)
static_assert(sizeof(PropertyRequest) == 10);
static_assert(offsetof(PropertyRequest, data) == 0);
static_assert(offsetof(PropertyRequest, index) == 8);

// The services with the host's service numbers.
#define KLOVA_HOST_SERVICES(SERVICE)                                                                                  \
    /*  0 */ SERVICE(WORD, HostRegisterModel, (HINSTANCE library, SEGPTR model), (library, model))                    \
    /*  1 */ SERVICE(SEGPTR, HostDerefControl, (HCTL control), (control))                                             \
    /*  2 */ SERVICE(LONG, HostDefaultProc, (HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam),  \
                     (control, window, message, wParam, lParam))                                                      \
    /*  3 */ SERVICE(WORD, HostFireEvent, (HCTL control, WORD event, void* parameters), (control, event, parameters)) \
    /*  5 */ SERVICE(WORD, HostGetControlProperty, (HCTL control, WORD property, DWORD * value),                      \
                     (control, property, value))                                                                      \
    /*  6 */ SERVICE(HSZ, HostCreateString, (WORD controlHigh, LPCSTR text), (controlHigh, text))                     \
    /*  7 */ SERVICE(void, HostDestroyString, (HSZ text), (text))                                                     \
    /*  8 */ SERVICE(SEGPTR, HostDerefString, (HSZ text), (text))                                                     \
    /* 18 */ SERVICE(WORD, HostGetMode, (), ())                                                                       \
    /* 25 */ SERVICE(HCTL, HostControlFromWindow, (HWND window), (window))                                            \
    /* 26 */ SERVICE(LONG, HostXPixelsToTwips, (INT16 pixels), (pixels))                                              \
    /* 29 */ SERVICE(LONG, HostYTwipsToPixels, (LONG twips), (twips))                                                 \
    /* 37 */ SERVICE(WORD, HostSetErrorMessage, (WORD code, LPCSTR text), (code, text))

// What answers the services: the platform's host, or a test's.
class HostServices {
public:
    virtual ~HostServices() = default;
    KLOVA_HOST_SERVICES(KLOVA_PURE_SERVICE)
};

// Passes every service on to another host; a double derives from it and
// overrides what it changes.
class HostServicesWrapper : public SeamWrapper<HostServices> {
public:
    using SeamWrapper::SeamWrapper;
    KLOVA_HOST_SERVICES(KLOVA_WRAPPED_SERVICE)
};

// Installs the host that answers every call below; returns the previous one.
HostServices* InstallHostServices(HostServices* host);
HostServices& InstalledHostServices();

// What the calls below read.
extern constinit InstalledSeam<HostServices> installedHostServices;

// The services the control calls, answered by the installed host.
#define KLOVA_HOST_SERVICE(...) KLOVA_INSTALLED_SERVICE(installedHostServices, __VA_ARGS__)
KLOVA_HOST_SERVICES(KLOVA_HOST_SERVICE)
#undef KLOVA_HOST_SERVICE
