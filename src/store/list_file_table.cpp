#include "store/list_file_table.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

namespace {

std::vector<std::unique_ptr<ListFile>>& OpenListFiles() {
    static std::vector<std::unique_ptr<ListFile>> files;
    return files;
}

}  // namespace

ListFile* AddListFile(int file, HGLOBAL blockBuffer) {
    std::unique_ptr<ListFile> listFile(new (std::nothrow) ListFile(file, blockBuffer));
    if (listFile == nullptr) {
        return nullptr;
    }
    OpenListFiles().push_back(std::move(listFile));
    return OpenListFiles().back().get();
}

void RemoveListFile(const ListFile* listFile) {
    std::erase_if(OpenListFiles(), [listFile](const auto& entry) { return entry.get() == listFile; });
}

ListFile* ListFileOf(const ControlRecord* record) {
    if (record->BlockBuffer == 0) {
        return nullptr;
    }
    auto& files = OpenListFiles();
    auto found = std::find_if(files.begin(), files.end(), [record](const auto& entry) {
        return entry->Handle() == record->FileHandle && entry->BlockBuffer() == record->BlockBuffer;
    });
    return found != files.end() ? found->get() : nullptr;
}
