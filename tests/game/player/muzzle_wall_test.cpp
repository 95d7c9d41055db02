#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/entity.h"
#include "game/enemies/parent_enemy.h"
#include "game/flow/level_player.h"
#include "tests/game/flow/game_screen.h"

namespace carom::test {
namespace {

// The player stands at x -3.2 with his shoulder at (-3.2, -3.04) and aims level to the right, at
// the enemy across the room. A tall wall stands in his way, its near face `gap` units from his
// centre, `width` wide; the gun's muzzle is 0.93 units from the shoulder, the bazooka's 1.3. The
// drag takes `steps` moves between its press and its release.
struct WallCase {
    const char* name;
    bool bazooka;
    float gap;
    float width;
    int steps;
    bool fires;
};

void PrintTo(const WallCase& c, std::ostream* os) { *os << c.name; }

constexpr float kPlayerX = -3.2f;
constexpr Vec2 kPressAt{0, 0};
constexpr Vec2 kAimAt{2, -3.04f};

std::filesystem::path levelWith(const WallCase& c) {
    std::ifstream in(std::filesystem::path(CAROM_TEST_LEVELS) / "CloseWall.json");
    nlohmann::json level = nlohmann::json::parse(in);
    level["components"][0]["sumBulletBazooka"] = 1;
    for (auto& child : level["children"]) {
        if (child["name"] != "Cover") continue;
        child["transform"]["position"][0] = kPlayerX + c.gap + c.width / 2;
        for (auto& component : child["components"]) {
            if (component["type"] == "BoxCollider") component["size"][0] = c.width;
            if (component["type"] == "SpriteRenderer") component["shapes"][0]["size"][0] = c.width;
        }
    }
    // One file a case: CTest runs the cases at once, each in a process of its own.
    const std::filesystem::path file =
        std::filesystem::path(::testing::TempDir()) / (std::string("MuzzleWall_") + c.name + ".json");
    std::ofstream(file) << level.dump();
    return file;
}

// The furthest right any of the player's bullets has been.
float furthestShot(const GameScreen& game) {
    float furthest = -100;
    if (const Entity* holder = game.level()->parentBullet.get())
        for (const Entity* shot : holder->children())
            furthest = std::max(furthest, shot->transform().position().x);
    return furthest;
}

class MuzzleWallTest : public ::testing::TestWithParam<WallCase> {};

// A shot whose muzzle lies beyond a wall, seen from the shoulder, is not taken, however quick the
// drag: no bullet is born on the far side, no shot is charged. With the wall beyond the muzzle the
// shot is taken and the bullet stays on the player's side.
TEST_P(MuzzleWallTest, NoBulletIsBornBeyondAWallBetweenTheShoulderAndTheMuzzle) {
    const WallCase& c = GetParam();
    GameScreen game;
    game.start();
    game.playLevelFile(levelWith(c).string());
    ASSERT_NE(game.level(), nullptr);
    if (c.bazooka) game.tap(paths::kBazooka);
    const int& count = c.bazooka ? game.level()->countBulletBazooka : game.level()->countBullet;
    const int shots = count;
    ASSERT_GT(shots, 0);
    const float farFace = kPlayerX + c.gap + c.width;
    game.drag(kPressAt, kAimAt, c.steps);
    float furthest = furthestShot(game);
    for (int tick = 0; tick < 60; ++tick) {
        game.ticks(1);
        furthest = std::max(furthest, furthestShot(game));
    }
    EXPECT_LT(furthest, farFace) << "a bullet crossed the wall";
    EXPECT_EQ(count, c.fires ? shots - 1 : shots);
    EXPECT_EQ(game.level()->countEnemy, 1);
}

INSTANTIATE_TEST_SUITE_P(Walls, MuzzleWallTest,
                         ::testing::Values(WallCase{"ThinWall", false, 0.25f, 0.2f, 6, false},
                                           WallCase{"ThinWallQuickDrag", false, 0.25f, 0.2f, 1, false},
                                           WallCase{"MuzzleInsideTheWall", false, 0.25f, 1, 6, false},
                                           WallCase{"MuzzleInsideTheWallQuickDrag", false, 0.25f, 1, 1,
                                                    false},
                                           WallCase{"WallBeyondTheMuzzle", false, 1.3f, 0.2f, 6, true},
                                           WallCase{"BazookaThinWall", true, 0.25f, 0.2f, 6, false}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace carom::test
