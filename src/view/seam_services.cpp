/*
 * Prints the message and aborts, so InstalledSeam::Get never goes on to dereference null.
 */
#include "view/seam_services.h"

#include <cstdio>
#include <cstdlib>

void Missing(const char* what) {
    std::fprintf(stderr, "klova: %s\n", what);
    std::abort();
}
