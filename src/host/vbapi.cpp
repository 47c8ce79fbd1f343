// The host services, each passed to the installed host.
#include "host/vbapi.h"

namespace {
InstalledSeam<HostServices> installed("no host installed");
}  // namespace

HostServices* InstallHostServices(HostServices* host) {
    return installed.Install(host);
}

HostServices& InstalledHostServices() {
    return installed.Get();
}

#define KLOVA_INSTALLED_SERVICE(result, name, parameters, arguments) \
    result name parameters {                                         \
        return installed.Get().name arguments;                       \
    }
KLOVA_HOST_SERVICES(KLOVA_INSTALLED_SERVICE)
#undef KLOVA_INSTALLED_SERVICE
