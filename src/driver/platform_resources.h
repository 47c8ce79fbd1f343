// What the process holds of the platform's resources, to compare
// before and after the lives of controls: a handle or block kept by a life
// shows as a count that grew.
#pragma once

#include <cstddef>
#include <ostream>

namespace platform::host {
class ControlHost;
}

namespace driver {

struct PlatformResources {
    std::size_t globalBlocks = 0;
    std::size_t windows = 0;
    std::size_t contexts = 0;
    std::size_t fonts = 0;
    std::size_t pens = 0;
    std::size_t brushes = 0;
    std::size_t hostStrings = 0;
    std::size_t openFiles = 0;
    bool operator==(const PlatformResources&) const = default;
};

PlatformResources CountPlatformResources(const platform::host::ControlHost& host);

std::ostream& operator<<(std::ostream& out, const PlatformResources& resources);

}  // namespace driver
