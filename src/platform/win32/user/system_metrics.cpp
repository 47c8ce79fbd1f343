// Sizes and colours, as Windows has them.
#include "platform/common/user/user.h"
#include "platform/win32/native/native.h"

namespace platform::user {

INT16 GetSystemMetrics(INT16 index) {
    return static_cast<INT16>(win32::native::GetSystemMetrics(index));
}

COLORREF GetSysColor(INT16 index) {
    return win32::native::GetSysColor(index);
}

}  // namespace platform::user
