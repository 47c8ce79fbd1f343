#include "store/line_store.h"

#include <cstdint>

#include "store/list_file_system.h"
#include "store/list_file_table.h"
#include "store/refusal.h"

namespace klova {

namespace {

constexpr COLORREF DEFAULT_SHADOW_LINE_COLOR = RGB(100, 100, 100);
constexpr COLORREF DEFAULT_LIGHT_LINE_COLOR = RGB(250, 250, 250);

// Kept as is: only these fields start again. The caret, the anchor, the
// longest-line measures, the tab stops, the options and the font keep their
// values, so after Clear ListIndex may name a line the empty list lacks.
void StartEmptyList(ControlRecord& record) {
    record.ListCount = 0;
    record.TopIndex = 0;
    record.TimerId = 0;
    record.LayoutChanged = 1;
    record.CurrentBlock = 0;
    record.LastBlock = 0;
    record.LastBlockFill = 0;
    record.VisibleRows = 0;
    record.ShadowLineColor = DEFAULT_SHADOW_LINE_COLOR;
    record.LightLineColor = DEFAULT_LIGHT_LINE_COLOR;
}

// Writes the empty block 0 at the start of the file.
bool WriteFirstBlock(ListFile* listFile) {
    BlockRecord* buffer = LockBlockBuffer(listFile->BlockBuffer());
    bool written = listFile->AppendBlock(*buffer);
    if (written) listFile->Selected().Stored(0, *buffer, 0);
    GlobalUnlock(listFile->BlockBuffer());
    return written;
}

Refusal FailOpen(ControlRecord& record, int file) {
    ListFileSystem& files = InstalledListFileSystem();
    if (file >= 0) {
        files.Close(file);
    }
    files.Unlink(record.TempFileName);
    record.FileHandle = -1;
    return Refusal{ERR_OPEN_LIST_FILE};
}

}  // namespace

Refusal OpenLineStore(ControlRecord& record) {
    // The name is made and the file created in one step; without a name there is nothing to open.
    if (GetTempFileName(0, "KLOVA", 0, record.TempFileName) == 0) {
        record.FileHandle = -1;
        return Refusal{ERR_OPEN_LIST_FILE};
    }
    ListFileSystem& files = InstalledListFileSystem();
    int file = files.Open(record.TempFileName);
    if (file < 0 || file > INT16_MAX) {
        return FailOpen(record, file);
    }
    HGLOBAL buffer = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, BLOCK_BYTES);
    if (buffer == 0) {
        return FailOpen(record, file);
    }
    ListFile* listFile = AddListFile(file, buffer);
    if (listFile == nullptr || !WriteFirstBlock(listFile)) {
        RemoveListFile(listFile);
        GlobalFree(buffer);
        return FailOpen(record, file);
    }
    record.FileHandle = static_cast<INT16>(file);
    record.BlockBuffer = buffer;
    record.BlockPos[0] = 0;
    StartEmptyList(record);
    return DONE;
}

void CloseLineStore(ControlRecord& record) {
    ListFile* listFile = ListFileOf(record);
    if (listFile == nullptr) {
        return;
    }
    listFile->Flush();
    ListFileSystem& files = InstalledListFileSystem();
    files.Close(listFile->Handle());
    files.Unlink(record.TempFileName);
    GlobalFree(listFile->BlockBuffer());
    RemoveListFile(listFile);
    record.FileHandle = -1;
    record.BlockBuffer = 0;
    record.ListCount = 0;
    record.CurrentBlock = 0;
    record.LastBlock = 0;
    record.LastBlockFill = 0;
}

Refusal ResetLineStore(ControlRecord& record) {
    CloseLineStore(record);
    return OpenLineStore(record);
}

bool FlushLineStore(const ControlRecord& record) {
    ListFile* listFile = ListFileOf(record);
    return listFile != nullptr && listFile->Flush();
}

LONG LinesOfBlock(const ControlRecord& record, LONG block) {
    return block < record.LastBlock ? LINES_PER_BLOCK : record.LastBlockFill;
}

LONG SelectedLineCount(const ControlRecord& record) {
    ListFile* listFile = ListFileOf(record);
    if (listFile == nullptr) return 0;
    const SelectedTally& stored = listFile->Selected();
    const LONG current = record.CurrentBlock;
    if (current == NO_BLOCK) return stored.Lines();
    // The current block's buffer is ahead of its stored copy.
    const BlockRecord* buffer = LockBlockBuffer(record.BlockBuffer);
    const LONG inBuffer = buffer == nullptr ? stored.LinesOf(current) : SelectedIn(*buffer, LinesOfBlock(record, current));
    if (buffer != nullptr) GlobalUnlock(record.BlockBuffer);
    return stored.Lines() - stored.LinesOf(current) + inBuffer;
}

bool StoredBlockHasSelected(const ControlRecord& record, LONG block) {
    ListFile* listFile = ListFileOf(record);
    return listFile == nullptr || listFile->Selected().AnySet(block);
}

bool HasLineStore(const ControlRecord& record) {
    return ListFileOf(record) != nullptr;
}

}  // namespace klova
