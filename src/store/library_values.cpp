/*
 * Defines the library-wide values, zero until a reset stores the instance and clears the rest.
 */
#include "store/library_values.h"

namespace klova {

HINSTANCE LibraryInstance = 0;
WORD RecordedHostMode = 0;
TEXTMETRIC LastMetrics{};
RECT LastRect{};

void ResetLibraryValues(HINSTANCE instance) {
    LibraryInstance = instance;
    RecordedHostMode = 0;
    LastMetrics = TEXTMETRIC{};
    LastRect = RECT{};
}

}  // namespace klova
