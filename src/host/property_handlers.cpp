// The properties that the control supplies or must react to: the array
// properties List, Selected and ItemData (every element is the caret line),
// and NewIndex.
#include "host/property_handlers.h"

#include <cstdlib>

#include "host/errors.h"
#include "host/messages.h"
#include "store/line_store.h"
#include "store/lines.h"

namespace {

PropertyRequest* MapRequest(LPARAM lParam) {
    return static_cast<PropertyRequest*>(MapSL(static_cast<SEGPTR>(lParam), sizeof(PropertyRequest)));
}

// The caret line's slot, its block paged in on the locked buffer.
struct CaretSlot {
    LONG refusal = 0;  // when not 0, nothing is locked
    HGLOBAL buffer = 0;
    BlockRecord* block = nullptr;
    LONG slot = 0;
};

CaretSlot LockCaretSlot(ControlRecord& record) {
    if (!HasLineStore(record)) return {ReportError(ERR_OPEN_LIST_FILE)};
    const LONG line = record.ListIndex;
    if (line < 0 || line >= record.ListCount) return {ERR_BAD_PROPERTY_INDEX};

    const HGLOBAL buffer = record.BlockBuffer;
    auto* block = static_cast<BlockRecord*>(GlobalLock(buffer));
    if (!PageInBlock(0, line, record, block)) {
        // The list file refused the block: no slot of it is in the buffer.
        // Kept as is: a refused read is reported as 30001, as a refused write is.
        GlobalUnlock(buffer);
        return {ReportError(ERR_WRITE_LIST_FILE)};
    }
    return {0, buffer, block, line % LINES_PER_BLOCK};
}

LONG ReadList(ControlRef control, const CaretSlot& caret, LPARAM lParam) {
    auto* text = static_cast<char*>(std::malloc(FetchBufferBytes(control.Record(), FetchVariant::Property)));
    if (!FetchLine(control.Record(), caret.block, static_cast<WORD>(caret.slot), text, FetchVariant::Property)) {
        // A part of the text, or none, would pass for the line.
        std::free(text);
        return ReportError(ERR_READ_LIST_FILE);
    }
    const HSZ line = HostCreateString(HIWORD(control.Handle()), text);
    // Making the string may have moved host memory, the request included.
    MapRequest(lParam)->data = static_cast<LONG>(line);
    std::free(text);
    return 0;
}

void AccessSelected(const CaretSlot& caret, PropertyRequest* request, PropertyAccess access) {
    if (access == PropertyAccess::Write) {
        // Kept as is: only Basic's True (-1) selects; any other value, 1 included, deselects.
        caret.block->SelectedFlag[caret.slot] = request->data == -1 ? 1 : 0;
        caret.block->BlockDirty = 1;
    } else {
        request->data = caret.block->SelectedFlag[caret.slot] != 0 ? -1 : 0;
    }
}

void AccessItemData(const CaretSlot& caret, PropertyRequest* request, PropertyAccess access) {
    if (access == PropertyAccess::Write) {
        caret.block->ItemDataValue[caret.slot] = request->data;
        caret.block->BlockDirty = 1;
    } else {
        request->data = caret.block->ItemDataValue[caret.slot];
    }
}

}  // namespace

LONG ArrayPropertyRequest(ControlRef control, WPARAM property, LPARAM lParam, PropertyAccess access) {
    if (MapRequest(lParam)->index != 0) return ERR_BAD_PROPERTY_INDEX;
    const CaretSlot caret = LockCaretSlot(control.Record());
    if (caret.refusal != 0) return caret.refusal;

    LONG result = 0;
    switch (property) {
        case PROPERTY_LIST:
            result = ReadList(control, caret, lParam);
            break;
        case PROPERTY_SELECTED:
            AccessSelected(caret, MapRequest(lParam), access);
            break;
        case PROPERTY_ITEMDATA:
            AccessItemData(caret, MapRequest(lParam), access);
            break;
        default:
            result = LEAVE_TO_HOST;
            break;
    }
    GlobalUnlock(caret.buffer);
    return result;
}

LONG ReadNewIndex(const ControlRecord& record, LPARAM lParam) {
    *static_cast<LONG*>(MapSL(static_cast<SEGPTR>(lParam), sizeof(LONG))) = record.ListCount - 1;
    return 0;
}
