/*
 * Keeps the installed implementation in one shared seam that both installing and lookup go
 * through.
 */
#include "store/list_file_system.h"

namespace {
InstalledSeam<ListFileSystem> installed("no list file system installed");
}  // namespace

ListFileSystem* InstallListFileSystem(ListFileSystem* files) {
    return installed.Install(files);
}

ListFileSystem& InstalledListFileSystem() {
    return installed.Get();
}
