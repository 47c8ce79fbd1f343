#include "driver/far_bytes.h"

#include "platform/common/kernel/kernel.h"

namespace driver {

// A far address needs at least one byte to stand for.
FarBytes::FarBytes(std::vector<char> bytes) : bytes_(bytes.empty() ? std::vector<char>(1) : std::move(bytes)) {
    address_ = platform::kernel::MapLS(bytes_.data(), static_cast<DWORD>(bytes_.size()));
}

FarBytes::FarBytes(const std::string& text)
    : FarBytes(std::vector<char>(text.c_str(), text.c_str() + text.size() + 1)) {}

FarBytes::~FarBytes() {
    platform::kernel::UnMapLS(address_);
}

}  // namespace driver
