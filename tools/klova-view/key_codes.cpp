/*
 * Sorts virtual-key codes with one fixed switch; a key not listed there, VK_BACK for instance,
 * gives false.
 */
#include "key_codes.h"

namespace view {

bool IsControlKey(int virtualKey) {
    switch (virtualKey) {
        case VK_SPACE:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_END:
        case VK_HOME:
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
            return true;
        default:
            return false;
    }
}

}  // namespace view
