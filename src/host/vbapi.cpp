// The host installed behind the host services, which every call of them reads.
#include "host/vbapi.h"

constinit InstalledSeam<HostServices> installedHostServices("no host installed");

HostServices* InstallHostServices(HostServices* host) {
    return installedHostServices.Install(host);
}

HostServices& InstalledHostServices() {
    return installedHostServices.Get();
}
