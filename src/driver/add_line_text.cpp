#include "driver/add_line_text.h"

#include <algorithm>

#include "platform/common/kernel/kernel.h"
#include "store/lines.h"

namespace driver {

AddLineText::~AddLineText() {
    platform::kernel::UnMapLS(address_);
}

// At least room for the longest line the store takes, so that it seldom grows.
void AddLineText::Grow(std::size_t bytes) {
    platform::kernel::UnMapLS(address_);
    bytes_.resize(std::max(bytes, MAX_LINE_BYTES + 1));
    address_ = platform::kernel::MapLS(bytes_.data(), static_cast<DWORD>(bytes_.size()));
}

}  // namespace driver
