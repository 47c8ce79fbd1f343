// A host that answers every service with 0 and does nothing, for a double
// that stands in for the host with no host behind it.
#pragma once

#include <tuple>
#include <type_traits>

#include "host/vbapi.h"

template <typename Result>
Result Nothing() {
    if constexpr (!std::is_void_v<Result>) return Result{};
}

#define KLOVA_SILENT_SERVICE(result, name, parameters, arguments) \
    result name parameters override {                             \
        static_cast<void>(std::tie arguments);                    \
        return Nothing<result>();                                 \
    }

class SilentHost final : public HostServices {
public:
    KLOVA_HOST_SERVICES(KLOVA_SILENT_SERVICE)
};

#undef KLOVA_SILENT_SERVICE
