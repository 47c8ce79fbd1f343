/*
 * Owns each open list file through a unique_ptr in one vector and finds it again by a linear walk.
 * The plain pointers handed out survive the vector's growth, since only the owners move, and end
 * when RemoveListFile destroys the entry.
 */
#include "store/list_file_table.h"

#include <memory>
#include <new>
#include <vector>

namespace klova {

namespace {

// Constant-initialised, so that finding a store's file, which every append
// does, pays for no first-use check.
constinit std::vector<std::unique_ptr<ListFile>> openListFiles;

}  // namespace

ListFile* AddListFile(int file, HGLOBAL blockBuffer) {
    std::unique_ptr<ListFile> listFile(new (std::nothrow) ListFile(file, blockBuffer));
    if (listFile == nullptr) {
        return nullptr;
    }
    openListFiles.push_back(std::move(listFile));
    return openListFiles.back().get();
}

void RemoveListFile(const ListFile* listFile) {
    std::erase_if(openListFiles, [listFile](const auto& entry) { return entry.get() == listFile; });
}

ListFile* ListFileOf(const ControlRecord& record) {
    if (record.BlockBuffer == 0) {
        return nullptr;
    }
    for (const std::unique_ptr<ListFile>& entry : openListFiles) {
        // Both handles must match, so that a record sharing only a file number with another store
        // does not get its entry.
        if (entry->Handle() == record.FileHandle && entry->BlockBuffer() == record.BlockBuffer) {
            return entry.get();
        }
    }
    return nullptr;
}

}  // namespace klova
