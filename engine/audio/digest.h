#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace carom {

// A fast 64-bit digest of bytes, eight at a time: enough to tell one sound definition from another
// and to notice a damaged file, not a defence against anyone forging one.
std::uint64_t digest(const void* data, std::size_t bytes, std::uint64_t seed = 0);
inline std::uint64_t digest(std::string_view text, std::uint64_t seed = 0) {
    return digest(text.data(), text.size(), seed);
}

}  // namespace carom
