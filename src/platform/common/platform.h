// The whole reference platform in one object: fresh KERNEL, USER and GDI
// state, the reference window system, host and list files installed behind
// the seams,
// and the control libraries it loaded. Destroying it destroys the forms and
// controls still alive, unloads the libraries and puts back the seams it found.
#pragma once

#include <memory>
#include <vector>

#include "host/module.h"
#include "host/vbapi.h"
#include "platform/common/host/control_host.h"
#include "platform/common/window_system.h"
#include "store/list_file_system.h"

namespace platform {

class Platform {
public:
    explicit Platform(bool strict = true);
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    ~Platform();

    host::ControlHost& Host() { return *host_; }

    // Loads a control library and initialises it as the host does: its
    // VBINITCC export, called with the interface version and whether the
    // host runs, registers its models. Answers the instance, or 0 when the
    // library does not load, has no VBINITCC or VBINITCC answers 0 (the
    // library is unloaded again then).
    HINSTANCE LoadControlLibrary(const ModuleDefinition& module);

private:
    PlatformWindowSystem windowSystem_;
    std::unique_ptr<host::ControlHost> host_;
    WindowSystem* previousWindowSystem_ = nullptr;
    HostServices* previousHost_ = nullptr;
    ListFileSystem* previousListFiles_ = nullptr;
    std::vector<HINSTANCE> libraries_;
};

}  // namespace platform
