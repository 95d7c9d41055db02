#pragma once

#include <set>
#include <string>
#include <utility>

#include "game/enemies/parent_enemy.h"
#include "tests/game/objects/effect_scene.h"

namespace carom {
class LevelPlayer;
class MainHomeScene;
class HumanMove;
}  // namespace carom

namespace carom::test {

// A level for the enemy tests, without gravity: the game's templates, layers and collision matrix, a
// level rules component reached through the level controller, with a holder for projectiles, and the
// game screen's flags. Enemies come from "Prefabs/Enemy"; the screen and the controller are flag
// holders only (their own frame hooks are switched off).
class EnemyScene : public EffectScene {
protected:
    void SetUp() override;

    // An enemy standing at `at`; `right` picks the right-hand rig (facing -x).
    ParentEnemy& enemy(Vec2 at, bool right = true, bool idle = true);
    // A player character standing at `at`: a solid capsule on the player's layer, tagged "player".
    HumanMove& player(Vec2 at);
    // A dynamic body tagged `tag` with a circle collider, moving at `velocity`, without gravity.
    Entity& striker(const std::string& tag, Vec2 at, float mass, Vec2 velocity);

    // Ticks the scene and counts the bullets that appeared under the level's holder meanwhile.
    int shotsDuring(int ticks);

    Entity* levelRoot = nullptr;
    Entity* bullets = nullptr;
    LevelPlayer* level = nullptr;
    MainHomeScene* screen = nullptr;

private:
    std::set<std::pair<std::uint32_t, std::uint32_t>> seenShots_;
};

}  // namespace carom::test
