#pragma once

#include <string>
#include <vector>

#include "tests/fuzz/fuzz_driver.h"

namespace carom::fuzz {

// Structure-aware changes to a text of lines of words (a replay): a word becomes a telling one (a
// number at some limit, an event or option name), a line is repeated, dropped, moved, borrowed
// from a seed or made up new, a word is added or dropped.
Mutator lineMutations(const std::vector<std::string>& seeds);

}  // namespace carom::fuzz
