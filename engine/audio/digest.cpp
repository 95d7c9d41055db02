#include "engine/audio/digest.h"

#include <cstring>

namespace carom {

namespace {
constexpr std::uint64_t kOffset = 14695981039346656037ull;
constexpr std::uint64_t kPrime = 1099511628211ull;
}  // namespace

std::uint64_t digest(const void* data, std::size_t bytes, std::uint64_t seed) {
    const auto* p = static_cast<const unsigned char*>(data);
    std::uint64_t h = kOffset ^ seed;
    std::size_t i = 0;
    // Whole words: a tune's samples are megabytes, and a byte at a time would take milliseconds.
    for (; i + 8 <= bytes; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        h = (h ^ word) * kPrime;
        h ^= h >> 29;
    }
    for (; i < bytes; ++i) h = (h ^ p[i]) * kPrime;
    return h ^ (h >> 32);
}

}  // namespace carom
