#include "platform/common/platform.h"

#include "platform/common/gdi/gdi.h"
#include "platform/common/kernel/kernel.h"
#include "platform/common/loader/loader.h"
#include "platform/common/user/user.h"

namespace platform {
namespace {

// The control library's initialisation: the host's interface version, and
// whether the host runs the program (rather than designing it).
using InitializeControls = WORD (*)(WORD version, WORD runtime);
constexpr WORD INTERFACE_VERSION = 0x0300;

void ResetPlatform(bool strict) {
    loader::Reset();
    kernel::Reset(strict);
    user::Reset();
    gdi::Reset();
}

}  // namespace

Platform::Platform(bool strict) {
    ResetPlatform(strict);
    previousWindowSystem_ = InstallWindowSystem(&windowSystem_);
    host_ = std::make_unique<host::ControlHost>();
    previousHost_ = InstallHostServices(host_.get());
    previousListFiles_ = InstallListFileSystem(&kernel::ListFileCalls());
}

Platform::~Platform() {
    // Controls hear their WM_DESTROY while their library and the seams are there.
    host_.reset();
    for (auto library = libraries_.rbegin(); library != libraries_.rend(); ++library) loader::FreeLibrary(*library);
    InstallListFileSystem(previousListFiles_);
    InstallHostServices(previousHost_);
    InstallWindowSystem(previousWindowSystem_);
    // What the platform's users left behind goes with it.
    ResetPlatform(true);
}

HINSTANCE Platform::LoadControlLibrary(const ModuleDefinition& module) {
    HINSTANCE instance = loader::LoadLibrary(module);
    if (instance == 0) return 0;
    auto initialize = reinterpret_cast<InitializeControls>(loader::GetProcAddress(instance, "VBINITCC"));
    WORD runtime = host_->HostGetMode() == MODE_RUN ? 1 : 0;
    if (initialize == nullptr || initialize(INTERFACE_VERSION, runtime) == 0) {
        loader::FreeLibrary(instance);
        return 0;
    }
    libraries_.push_back(instance);
    return instance;
}

}  // namespace platform
