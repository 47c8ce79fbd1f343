#include <algorithm>
#include <cstring>

#include "store/lines.h"
#include "store/list_file_table.h"

namespace klova {

namespace {

struct VariantSizes {
    std::size_t bufferExtra;  // text buffer: MaxLineLength + this
    std::size_t readExtra;    // bytes read: MaxLineLength + this
    std::size_t scanExtra;    // line feed looked for in the first MaxLineLength + this bytes
};

VariantSizes SizesOf(FetchVariant variant) {
    return variant == FetchVariant::Property ? VariantSizes{10, 1, 1} : VariantSizes{5, 2, 0};
}

}  // namespace

std::size_t FetchBufferBytes(const ControlRecord& record, FetchVariant variant) {
    return static_cast<std::size_t>(record.MaxLineLength) + SizesOf(variant).bufferExtra;
}

bool FetchLine(const ControlRecord& record, const BlockRecord* buffer, WORD slot, LPSTR text, FetchVariant variant) {
    const VariantSizes sizes = SizesOf(variant);
    const auto maxLineLength = static_cast<std::size_t>(record.MaxLineLength);
    ListFile* listFile = ListFileOf(record);
    long got =
        listFile != nullptr ? listFile->ReadText(buffer->LineOffset[slot], text, maxLineLength + sizes.readExtra) : -1;
    const std::size_t scanned = std::min(static_cast<std::size_t>(std::max(got, 0L)), maxLineLength + sizes.scanExtra);
    const void* lineFeed = std::memchr(text, '\n', scanned);
    const std::size_t end =
        lineFeed != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lineFeed) - text) : scanned;
    text[end] = '\0';
    // No line is longer than MaxLineLength: a scan of that many bytes without a line feed ended the longest.
    return lineFeed != nullptr || scanned >= maxLineLength + sizes.scanExtra;
}

}  // namespace klova
