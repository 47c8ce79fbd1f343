#include "host/append_line.h"

#include <cstdint>
#include <cstring>

#include "host/errors.h"
#include "store/lines.h"
#include "view/scroll_ranges.h"

namespace klova {

namespace {

// Whether the new line lies in a visible row or the row just below the last whole one.
bool NewLineVisible(const ControlRecord& record) {
    return std::int64_t{record.TopIndex} + record.VisibleRows >= std::int64_t{record.ListCount} - 1;
}

}  // namespace

LONG AppendLine(ControlRef control, LPCSTR text) {
    return AppendLine(control, text, std::strlen(text));
}

LONG AppendLine(ControlRef control, LPCSTR text, std::size_t length) {
    // Nothing before the repaint lets the host move memory, so the record holds.
    ControlRecord& record = control.Record();
    const Refusal refusal = StoreLine(record, text, length);
    if (refusal.Refused()) return AnswerRefusal(refusal);
    NoteAppendedLine(record, control.Window(), text, length);
    if (NewLineVisible(record)) {
        SendMessage(control.Window(), WM_PAINT, 0, 0);
    }
    return 0;
}

}  // namespace klova
