#pragma once

#include <string>

#include "engine/input/pointer_event.h"
#include "game/flow/level_player.h"
#include "game/flow/main_home_controller.h"
#include "game/flow/main_home_scene.h"
#include "game/player/change_rotation.h"
#include "game/player/human_move.h"
#include "tests/game/objects/effect_scene.h"

namespace carom::test {

// The game's player template standing on the ground of a level as the game screen would have
// loaded it: a level root whose rules are the current level (5 gun shots, 2 rockets, the gun
// chosen) with its projectile holder, the player under it, and a main camera. On top of
// EffectScene's real assets, layers, audio and log. Pointer events are given as world points.
class PlayerScene : public EffectScene {
protected:
    void SetUp() override;

    // Queues a pointer event at a world point and runs the tick that applies it.
    void pointer(PointerAction action, Vec2 world);
    void press(Vec2 world) { pointer(PointerAction::Down, world); }
    void drag(Vec2 world) { pointer(PointerAction::Move, world); }
    void release(Vec2 world) { pointer(PointerAction::Up, world); }
    // Queues an arrow key change and runs the tick that applies it.
    void key(Key k, bool down);
    // Runs until the level has opened input (0.2 s) and the rig its own gate (0.35 s).
    void openGates() { run(30); }
    // The game screen, bare: no widgets, only its flags and its move buttons.
    MainHomeScene& addScreen();

    // An entity of the player by its path below the player's root.
    Entity& at(const std::string& path) const;
    Vec2 worldOf(const std::string& path) const;
    // How many projectiles the level's holder holds.
    int projectiles() const;

    static inline const std::string kWeapon{"ShoulderR/PivotR/Weapon"};
    static constexpr Vec2 kStand{-2, -3.68f};

    Entity* levelRoot = nullptr;
    Entity* bullets = nullptr;
    Entity* player = nullptr;
    LevelPlayer* level = nullptr;
    HumanMove* man = nullptr;
    ChangeRotation* rig = nullptr;
};

}  // namespace carom::test
