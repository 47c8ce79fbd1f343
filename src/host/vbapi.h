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

class HostServices {
public:
    virtual ~HostServices() = default;

    virtual WORD HostRegisterModel(HINSTANCE library, SEGPTR model) = 0;             // 0
    virtual SEGPTR HostDerefControl(HCTL) = 0;                                        // 1
    virtual LONG HostDefaultProc(HCTL, HWND, UINT message, WPARAM, LPARAM) = 0;       // 2
    virtual WORD HostFireEvent(HCTL, WORD event, void* parameters) = 0;               // 3
    virtual WORD HostGetControlProperty(HCTL, WORD property, DWORD* value) = 0;       // 5
    virtual HSZ HostCreateString(WORD controlHigh, LPCSTR text) = 0;                  // 6
    virtual void HostDestroyString(HSZ) = 0;                                          // 7
    virtual SEGPTR HostDerefString(HSZ) = 0;                                          // 8
    virtual WORD HostGetMode() = 0;                                                   // 18
    virtual HCTL HostControlFromWindow(HWND) = 0;                                     // 25
    virtual LONG HostXPixelsToTwips(INT16 pixels) = 0;                                // 26
    virtual LONG HostYTwipsToPixels(LONG twips) = 0;                                  // 29
    virtual WORD HostSetErrorMessage(WORD code, LPCSTR text) = 0;                     // 37
};

// Installs the host that answers every call below; returns the previous one.
HostServices* InstallHostServices(HostServices* host);
HostServices& InstalledHostServices();

WORD HostRegisterModel(HINSTANCE library, SEGPTR model);
SEGPTR HostDerefControl(HCTL control);
LONG HostDefaultProc(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
WORD HostFireEvent(HCTL control, WORD event, void* parameters);
WORD HostGetControlProperty(HCTL control, WORD property, DWORD* value);
HSZ HostCreateString(WORD controlHigh, LPCSTR text);
void HostDestroyString(HSZ text);
SEGPTR HostDerefString(HSZ text);
WORD HostGetMode();
HCTL HostControlFromWindow(HWND window);
LONG HostXPixelsToTwips(INT16 pixels);
LONG HostYTwipsToPixels(LONG twips);
WORD HostSetErrorMessage(WORD code, LPCSTR text);
