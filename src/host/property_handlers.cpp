// The properties that the control supplies or must react to: the array
// properties List, Selected and ItemData (every element is the caret line),
// and NewIndex.
#include "host/property_handlers.h"

#include <cstdlib>

#include "host/errors.h"
#include "host/messages.h"
#include "store/control_record.h"
#include "store/line_store.h"
#include "store/lines.h"

namespace {

LONG ReadList(HCTL control, ControlRecord* record, BlockRecord* block, LONG slot, LPARAM lParam) {
    auto* text = static_cast<char*>(std::malloc(static_cast<std::size_t>(record->MaxLineLength) + 10));
    if (!FetchLine(record, block, slot, text, FetchVariant::Property)) {
        // A part of the text, or none, would pass for the line.
        std::free(text);
        return ReportError(ERR_READ_LIST_FILE);
    }
    HSZ line = HostCreateString(HIWORD(control), text);
    // Making the string may have moved host memory, the request included.
    static_cast<PropertyRequest*>(MapSL(static_cast<SEGPTR>(lParam), sizeof(PropertyRequest)))->data =
        static_cast<LONG>(line);
    std::free(text);
    return 0;
}

}  // namespace

LONG ArrayPropertyRequest(HCTL control, ControlRecord* record, WPARAM property, LPARAM lParam, bool write) {
    auto* request = static_cast<PropertyRequest*>(MapSL(static_cast<SEGPTR>(lParam), sizeof(PropertyRequest)));
    if (request->index != 0) return ERR_BAD_PROPERTY_INDEX;
    if (!HasLineStore(record)) return ReportError(ERR_OPEN_LIST_FILE);
    LONG line = record->ListIndex;
    if (line < 0 || line >= record->ListCount) return ERR_BAD_PROPERTY_INDEX;

    HGLOBAL buffer = record->BlockBuffer;
    auto* block = static_cast<BlockRecord*>(GlobalLock(buffer));
    LONG slot = line % LINES_PER_BLOCK;
    LONG result = 0;
    if (!PageInBlock(0, line, record, block)) {
        // The list file refused the block: no slot of it is in the buffer.
        GlobalUnlock(buffer);
        return ReportError(ERR_WRITE_LIST_FILE);
    }
    switch (property) {
        case PROPERTY_LIST:
            result = ReadList(control, record, block, slot, lParam);
            record = DerefControlRecord(control);
            break;
        case PROPERTY_SELECTED:
            if (write) {
                block->SelectedFlag[slot] = request->data == -1 ? 1 : 0;
                block->BlockDirty = 1;
            } else {
                request->data = block->SelectedFlag[slot] != 0 ? -1 : 0;
            }
            break;
        case PROPERTY_ITEMDATA:
            if (write) {
                block->ItemDataValue[slot] = request->data;
                block->BlockDirty = 1;
            } else {
                request->data = block->ItemDataValue[slot];
            }
            break;
        default:
            result = LEAVE_TO_HOST;
            break;
    }
    GlobalUnlock(record->BlockBuffer);
    return result;
}

LONG ReadNewIndex(const ControlRecord* record, LPARAM lParam) {
    *static_cast<LONG*>(MapSL(static_cast<SEGPTR>(lParam), sizeof(LONG))) = record->ListCount - 1;
    return 0;
}
