#pragma once

#include <string>
#include <vector>

#include "tests/fuzz/fuzz_driver.h"

namespace carom::fuzz {

// One byte-wise damage, as libFuzzer makes them: a flipped bit, a changed, inserted, erased or
// repeated run of bytes, a cut, or a piece of another seed spliced in.
std::string mutateBytes(std::string input, Rng& rng, const std::vector<std::string>& seeds);

}  // namespace carom::fuzz
