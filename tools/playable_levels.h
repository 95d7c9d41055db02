#pragma once

#include <string>
#include <vector>

namespace carom {

class Assets;

// The level templates among `paths` (those under "Levels/") that load but cannot be played, one
// line each naming the file and the entity: no LevelPlayer on the root (nothing would count the
// enemies or the shots), or a sumEnemy below 1 (no enemy death could ever win the level). Levels
// that do not load are left to their own errors.
std::vector<std::string> unplayableLevels(Assets& assets, const std::vector<std::string>& paths);

}  // namespace carom
