/*
 * Checks that short-lived effects end on time, by counting ticks from their first frame until they
 * remove themselves, sound or fade out. Single components are timed on bare entities, and the last
 * test spawns every template under Effect/ together.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/objects/destroy_effect.h"
#include "game/objects/destroy_effect_blood.h"
#include "game/objects/destroy_effect_box.h"
#include "game/objects/effect_fade.h"
#include "tests/game/objects/effect_scene.h"

namespace carom::test {
namespace {

class TimedEffectTest : public EffectScene {};

TEST_F(TimedEffectTest, EachRemovesItselfAtItsTime) {
    const struct {
        const char* name;
        std::function<void(Entity&)> add;
        int ticks;  // from the first frame
    } cases[] = {
        {"DestroyEffect", [](Entity& e) { e.addComponent<DestroyEffect>(); }, 30},
        {"DestroyEffectBox", [](Entity& e) { e.addComponent<DestroyEffectBox>(); }, 39},
        {"DestroyEffectBlood", [](Entity& e) { e.addComponent<DestroyEffectBlood>(); }, 60},
    };
    // The first frame is run before counting begins. At 60 ticks a second the expected lives are
    // 0.5, 0.65 and 1 second.
    for (const auto& c : cases) {
        Entity& e = scene.createEntity(c.name);
        c.add(e);
        run(1);
        EXPECT_EQ(ticksUntilGone(e.handle(), 200), c.ticks) << c.name;
    }
}

TEST_F(TimedEffectTest, BloodSoundsAtThreeTenthsOfASecond) {
    Entity& e = scene.createEntity("Blood");
    e.addComponent<DestroyEffectBlood>().blood = {kHitWall};
    run(1);
    heardSound();
    int heardAt = -1;
    // Steps one tick at a time and stops at the first sound; 0.3 s is tick 18, and -1 would mean
    // silence.
    for (int i = 1; i <= 60 && heardAt < 0; ++i) {
        run(1);
        if (heardSound()) heardAt = i;
    }
    EXPECT_EQ(heardAt, 18);
}

// After the delay's 6 ticks both alphas are untouched, and after 12 more both are 0, each having
// started from its own value. Green stays at 0.5, so only alpha fades.
TEST_F(TimedEffectTest, AFadeClearsEverySpriteOfTheEffectAfterItsDelay) {
    Entity& e = scene.createEntity("Spark");
    auto& own = e.addComponent<SpriteRenderer>();
    own.color = {1, 0.5f, 0, 0.8f};
    auto& inner = scene.createEntity("Core", &e).addComponent<SpriteRenderer>();
    auto& fade = e.addComponent<EffectFade>();
    fade.delay = 0.1f;
    fade.duration = 0.2f;
    run(1 + 6);
    EXPECT_FLOAT_EQ(own.color.a, 0.8f);
    EXPECT_FLOAT_EQ(inner.color.a, 1);
    run(12);
    EXPECT_FLOAT_EQ(own.color.a, 0);
    EXPECT_FLOAT_EQ(inner.color.a, 0);
    EXPECT_EQ(own.color.g, 0.5f);
}

// Every effect template of the game ends by itself: none is left behind in a level.
TEST_F(TimedEffectTest, EveryEffectTemplateRemovesItselfWithinASecond) {
    std::vector<EntityHandle> effects;
    float x = -40;
    for (const std::string& path : assets->templatePaths()) {
        if (path.rfind("Effect/", 0) != 0) continue;
        effects.push_back(spawn(path, {x, 20}).handle());
        x += 8;
    }
    // Without this, a changed path prefix would leave the list empty and the test would pass.
    ASSERT_GE(effects.size(), 9u);
    // One tick for the first frame and 60 for the second allowed.
    run(61);
    for (std::size_t i = 0; i < effects.size(); ++i) EXPECT_FALSE(effects[i]) << "effect " << i;
    for (const std::string& line : log.lines()) ADD_FAILURE() << "logged: " << line;
}

}  // namespace
}  // namespace carom::test
