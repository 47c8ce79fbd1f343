// The open stores' list files, by file handle: the state a store needs beyond
// what its record has fields for. An entry lives from the store's open to its
// close.
#pragma once

#include "store/control_record.h"
#include "store/list_file.h"

namespace klova {

// A new entry for a just opened, empty file; nullptr when memory runs out.
ListFile* AddListFile(int file, HGLOBAL blockBuffer);
void RemoveListFile(const ListFile* listFile);
// The list file of the record's open store, or nullptr when it has none
// (design mode, a failed open, after a close).
ListFile* ListFileOf(const ControlRecord& record);

}  // namespace klova
