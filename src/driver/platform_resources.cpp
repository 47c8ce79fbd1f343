#include "driver/platform_resources.h"

#include <filesystem>
#include <iterator>

#include "platform/gdi/gdi_state.h"
#include "platform/host/reference_host.h"
#include "platform/kernel/kernel.h"
#include "platform/user/window_store.h"

namespace driver {
namespace {

template <typename Table>
std::size_t Live(const Table& table) {
    std::size_t count = 0;
    table.Any([&count](const auto&) {
        ++count;
        return false;
    });
    return count;
}

}  // namespace

PlatformResources CountPlatformResources(const platform::host::ReferenceHost& host) {
    const platform::gdi::GdiState& gdi = platform::gdi::Gdi();
    return PlatformResources{
        .globalBlocks = platform::kernel::GlobalBlockCount(),
        .windows = platform::user::AllWindows().size(),
        .contexts = Live(gdi.contexts),
        .fonts = Live(gdi.fonts),
        .pens = Live(gdi.pens),
        .brushes = Live(gdi.brushes),
        .hostStrings = host.LiveStringCount(),
        .fileDescriptors = static_cast<std::size_t>(
            std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator{})),
    };
}

std::ostream& operator<<(std::ostream& out, const PlatformResources& r) {
    return out << "global blocks " << r.globalBlocks << ", windows " << r.windows << ", contexts " << r.contexts
               << ", fonts " << r.fonts << ", pens " << r.pens << ", brushes " << r.brushes << ", host strings "
               << r.hostStrings << ", file descriptors " << r.fileDescriptors;
}

}  // namespace driver
