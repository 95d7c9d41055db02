#include "tests/fuzz/byte_mutations.h"

namespace carom::fuzz {

namespace {

// Bytes that mean something to the readers: JSON punctuation, digits and signs, the line and word
// breaks of a replay, a NUL, and the first byte of a multi-byte UTF-8 sequence and one after it.
const std::string kTelling =
    std::string("{}[]\":,0123456789-+.eE/\\ntf \n\t#") + std::string("\0\xc3\xa9\xff", 4);

}  // namespace

std::string mutateBytes(std::string input, Rng& rng, const std::vector<std::string>& seeds) {
    const std::size_t at = below(rng, input.size() + 1);
    const std::size_t span = 1 + below(rng, 16);
    switch (rng() % 8) {
        case 0:
            if (at < input.size()) input[at] = static_cast<char>(input[at] ^ (1 << below(rng, 8)));
            break;
        case 1:
            if (at < input.size()) input[at] = static_cast<char>(rng());
            break;
        case 2:
            input.insert(at, 1, kTelling[below(rng, kTelling.size())]);
            break;
        case 3:
            input.erase(at, span);
            break;
        case 4:
            input.insert(at, input.substr(at, span));
            break;
        case 5:
            input.resize(at);
            break;
        case 6: {
            const std::string& other = seeds[below(rng, seeds.size())];
            const std::size_t from = below(rng, other.size());
            input.insert(at, other.substr(from, 1 + below(rng, 256)));
            break;
        }
        default:
            input.insert(at, std::string(span, static_cast<char>(rng())));
            break;
    }
    return input;
}

}  // namespace carom::fuzz
