// The window and drawing seam answered by the reference platform: each
// service goes to the function of the same name in its KERNEL, USER or GDI.
#pragma once

#include "platform/common/gdi/gdi.h"
#include "platform/common/kernel/kernel.h"
#include "platform/common/user/user.h"
#include "view/win16.h"

namespace platform {

#define KLOVA_KERNEL_SERVICE(result, name, parameters, arguments) \
    result name parameters override {                             \
        return kernel::name arguments;                            \
    }
#define KLOVA_USER_SERVICE(result, name, parameters, arguments) \
    result name parameters override {                           \
        return user::name arguments;                            \
    }
#define KLOVA_GDI_SERVICE(result, name, parameters, arguments) \
    result name parameters override {                          \
        return gdi::name arguments;                            \
    }

class PlatformWindowSystem final : public WindowSystem {
public:
    KLOVA_MEMORY_SERVICES(KLOVA_KERNEL_SERVICE)
    KLOVA_WINDOW_SERVICES(KLOVA_USER_SERVICE)
    KLOVA_DRAWING_SERVICES(KLOVA_GDI_SERVICE)
};

#undef KLOVA_KERNEL_SERVICE
#undef KLOVA_USER_SERVICE
#undef KLOVA_GDI_SERVICE

}  // namespace platform
