#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/entity.h"
#include "tests/game/flow/game_screen.h"

namespace carom::test {
namespace {

// The crates of the level, and whether each is still whole two seconds after the level loaded.
struct CrateCase {
    const char* name;
    const char* where;
    bool whole;
};

constexpr CrateCase kCrates[] = {
    {"OnHighShelf", "resting on a wall 4.5 units up", true},
    {"OnLowStep", "resting on a wall 3.9 units down", true},
    {"Dropped", "falling four units onto a wall", false},
};

// The level is built inside a tick, after that tick's first-frame step, so the physics step meets
// its crates before their first frame: a crate standing still from the start has not fallen,
// however far from the origin it stands, while a fall onto a wall still sets a crate off.
TEST(CrateOnLoad, ACrateRestingOnAWallFromTheStartHasNotFallen) {
    GameAssets assets;
    assets.levelsUpTo(1);
    assets.levelFrom(1, std::filesystem::path(CAROM_TEST_LEVELS) / "RestingCrates.json");
    GameScreen game;
    game.useAssets(assets.root());
    game.start({.underFade = true});
    ASSERT_NE(game.level(), nullptr);
    const Entity& level = game.level()->entity();
    for (const CrateCase& c : kCrates)
        EXPECT_NE(level.findChild(c.name), nullptr)
            << c.name << ", " << c.where << ", went off as the level loaded";
    game.seconds(2);
    for (const CrateCase& c : kCrates)
        EXPECT_EQ(level.findChild(c.name) != nullptr, c.whole) << c.name << ", " << c.where;
    EXPECT_FALSE(game.screen().isDie);
}

}  // namespace
}  // namespace carom::test
