#pragma once

#include <array>
#include <string>

namespace carom {

// The star table: entry i is "lv" followed by i + 1, and level n's best star count lives under
// entry n. The game keeps 55 entries for its 50 levels.
using StarKeys = std::array<std::string, 55>;
StarKeys makeStarKeys();

}  // namespace carom
