/*
 * Gathers the platform's resource counts into one value and prints it as text. Two such values
 * taken at different times can be compared with ==, and printing both shows which count differs.
 */
#include "driver/platform_resources.h"

#include "platform/common/gdi/gdi.h"
#include "platform/common/host/control_host.h"
#include "platform/common/kernel/kernel.h"
#include "platform/common/user/user.h"

namespace driver {

PlatformResources CountPlatformResources(const platform::host::ControlHost& host) {
    // Counted once, so the four drawing-object numbers come from the same look.
    const platform::gdi::ObjectCounts objects = platform::gdi::CountObjects();
    return PlatformResources{
        .globalBlocks = platform::kernel::GlobalBlockCount(),
        .windows = platform::user::WindowCount(),
        .contexts = objects.contexts,
        .fonts = objects.fonts,
        .pens = objects.pens,
        .brushes = objects.brushes,
        .hostStrings = host.LiveStringCount(),
        .openFiles = platform::kernel::OpenFileCount(),
    };
}

std::ostream& operator<<(std::ostream& out, const PlatformResources& r) {
    // No line feed is written; the caller ends the line.
    return out << "global blocks " << r.globalBlocks << ", windows " << r.windows << ", contexts " << r.contexts
               << ", fonts " << r.fonts << ", pens " << r.pens << ", brushes " << r.brushes << ", host strings "
               << r.hostStrings << ", open files " << r.openFiles;
}

}  // namespace driver
