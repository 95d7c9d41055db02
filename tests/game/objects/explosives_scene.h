#pragma once

#include <string>
#include <vector>

#include "engine/core/entity.h"
#include "tests/game/objects/effect_scene.h"

namespace carom::test {

// The effect scene with builders for the crate and switch tests: the game's crate and switch
// templates, bodies that strike them, and the player's own bullet.
class ExplosivesScene : public EffectScene {
protected:
    // The template at `path` at `at`; a floating one keeps its place until something moves it.
    Entity& crate(const std::string& path, Vec2 at, bool floating = true);
    // A dynamic body tagged `tag`, a 0.5 box moving at `velocity`, without gravity.
    Entity& striker(const std::string& tag, Vec2 at, float mass, Vec2 velocity);
    // The player's bullet from its template, fired from `at` along `direction`.
    Entity& shoot(Vec2 at, Vec2 direction);
    // A static floor tagged `tag` whose top is at height `top`.
    Entity& floor(const std::string& tag, float top);
    // Runs `ticks` ticks and counts the explosions that appeared meanwhile (each lasts 0.7 s).
    int blastsDuring(int ticks);

private:
    std::vector<EntityHandle> seenBlasts_;
};

}  // namespace carom::test
