#pragma once

#include <string>
#include <vector>

#include "tests/fuzz/fuzz_driver.h"

namespace carom::fuzz {

// Structure-aware changes to a JSON text (a template): one value of the parsed tree becomes a
// telling one (a number at some limit, a name or path borrowed from the seeds, a value of another
// kind, a copy of another part of the tree), or an item or member is repeated, dropped or added.
// A text that does not parse comes back as it is.
Mutator jsonMutations(const std::vector<std::string>& seeds);

}  // namespace carom::fuzz
