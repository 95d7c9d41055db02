#pragma once

namespace carom {
class ComponentRegistry;
}

namespace carom::test {

class TempAssets;

// The asset fixtures (their test components registered) copied into `dir`, with the game's level
// rules registered and put on the fixture level's root, so that the level can be played.
void copyPlayableFixtures(ComponentRegistry& registry, const TempAssets& dir);

}  // namespace carom::test
