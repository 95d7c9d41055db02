#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/assets/registry.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/store/store.h"
#include "tests/engine/physics/physics_scene.h"

namespace carom::test {

// A level-like scene for projectile and effect tests: the game's own templates under assets/ with
// every component registered and the project's layer matrix, an in-memory store, and both audio
// managers on the loopback device with their effect sources watched, so a test can ask whether a
// sound started. The scene is stepped tick by tick; the log of the whole test is captured.
class EffectScene : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A static box collider without a Body (a wall, a stone, a crate fixed in place).
    Entity& block(const std::string& name, const std::string& tag, Vec2 at, Vec2 size, float rotation = 0);
    // The same as a trigger.
    Entity& trigger(const std::string& name, const std::string& tag, Vec2 at, Vec2 size);
    // The template at `path`, built at the top of the scene (or under `parent`) at `at`.
    Entity& spawn(const std::string& path, Vec2 at, Entity* parent = nullptr);

    void run(int ticks);
    // Ticks until the entity is gone; the number of ticks taken, or -1 after `limit`.
    int ticksUntilGone(EntityHandle entity, int limit);
    // Whether a SoundManager one-shot / a MusicManager effect started since the last question.
    bool heardSound();
    bool heardEffect();
    // How many entities of the scene are named `name`.
    int countNamed(const std::string& name) const;

    // The clips the sound manager plays for its own effects.
    static constexpr const char* kHitWall = "Test/hitWall";

    ComponentRegistry registry;
    std::unique_ptr<Assets> assets;
    std::unique_ptr<Store> store = Store::openInMemory();
    LogCapture log;
    Scene scene;

private:
    AudioSource* soundShots = nullptr;
    AudioSource* musicEffects = nullptr;
};

}  // namespace carom::test
