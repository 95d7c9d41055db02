#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/entity.h"
#include "game/enemies/parent_enemy.h"
#include "tests/game/flow/game_screen.h"

namespace carom::test {
namespace {

// The enemy stands at x 2.6 facing the player at the far left; its beam starts 1.02 units in front
// of it, at x 1.58. A tall wall stands between them, its near face `gap` units from the enemy's
// centre, `width` wide; no wall at all when `width` is 0.
struct CoverCase {
    const char* name;
    float gap;
    float width;
    bool playerDies;
};

void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }

constexpr float kEnemyX = 2.6f;

// The test level with the wall of `c`, written where the test can play it.
std::filesystem::path levelWith(const CoverCase& c) {
    std::ifstream in(std::filesystem::path(CAROM_TEST_LEVELS) / "CloseWall.json");
    nlohmann::json level = nlohmann::json::parse(in);
    auto& children = level["children"];
    for (auto it = children.begin(); it != children.end(); ++it) {
        if ((*it)["name"] != "Cover") continue;
        if (c.width == 0) {
            children.erase(it);
            break;
        }
        (*it)["transform"]["position"][0] = kEnemyX - c.gap - c.width / 2;
        for (auto& component : (*it)["components"]) {
            if (component["type"] == "BoxCollider") component["size"][0] = c.width;
            if (component["type"] == "SpriteRenderer") component["shapes"][0]["size"][0] = c.width;
        }
        break;
    }
    // One file a case: CTest runs the cases at once, each in a process of its own.
    const std::filesystem::path file =
        std::filesystem::path(::testing::TempDir()) / (std::string("EnemySight_") + c.name + ".json");
    std::ofstream(file) << level.dump();
    return file;
}

class EnemySightTest : public ::testing::TestWithParam<CoverCase> {};

// However close the enemy stands to the wall, its beam ends on its own side of the wall and it
// never fires through: the player behind the wall lives. With no wall, the same enemy shoots him.
TEST_P(EnemySightTest, TheSightAndTheShotsStopAtTheFirstWallBeforeTheEnemy) {
    const CoverCase& c = GetParam();
    GameScreen game;
    game.start();
    game.playLevelFile(levelWith(c).string());
    ASSERT_NE(game.level(), nullptr);
    const Entity* enemyEntity = game.level()->entity().findChild("Enemy1");
    ASSERT_NE(enemyEntity, nullptr);
    const ParentEnemy* enemy = enemyEntity->getComponent<ParentEnemy>();
    ASSERT_NE(enemy, nullptr);
    game.seconds(3);
    EXPECT_EQ(game.screen().isDie, c.playerDies);
    if (c.width == 0) return;
    const Entity* sight = enemy->laserMask.get();
    ASSERT_NE(sight, nullptr);
    const float nearFace = kEnemyX - c.gap;
    const float start = sight->transform().position().x;
    const float end = start - sight->transform().localScale().x;
    EXPECT_GE(start, nearFace - 0.01f) << "the beam starts beyond the wall";
    EXPECT_GE(end, nearFace - 0.01f) << "the beam shows beyond the wall";
}

INSTANTIATE_TEST_SUITE_P(Walls, EnemySightTest,
                         ::testing::Values(CoverCase{"NoWall", 0, 0, true},
                                           CoverCase{"ThinWallAtTheChest", 0.4f, 0.2f, false},
                                           CoverCase{"ThinWallAtTheMuzzle", 0.85f, 0.1f, false},
                                           CoverCase{"BeamStartsInsideTheWall", 0.6f, 0.8f, false},
                                           CoverCase{"WallFurtherOn", 2, 0.2f, false}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace carom::test
