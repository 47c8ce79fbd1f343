/*
 * Defines the shared measures, which are all zero until something is measured.
 */
#include "view/last_measures.h"

TEXTMETRIC LastMetrics{};
RECT LastRect{};
