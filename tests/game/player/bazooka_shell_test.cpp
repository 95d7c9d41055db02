#include "game/player/bazooka_shell.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/entity.h"
#include "game/player/change_rotation_new.h"
#include "tests/game/objects/effect_scene.h"

namespace carom::test {
namespace {

constexpr Vec2 kFrom{-3, 0};
constexpr Vec2 kAim{3, 1};

// A rig whose aim point stands at kAim, and the straight shell's template fired from kFrom.
class BazookaShellTest : public EffectScene {
protected:
    void SetUp() override {
        EffectScene::SetUp();
        assets->settings().applyLayers(scene.layers());
        Entity& aim = scene.createEntity("PosTarget");
        aim.transform().setPosition({kAim, 0});
        rig = &scene.createEntity("Rig").addComponent<ChangeRotationNew>();
        rig->posTarget = aim.handle();
    }

    Entity& fire() { return spawn("Prefabs/BazookaShell", kFrom); }

    ChangeRotationNew* rig = nullptr;
};

TEST_F(BazookaShellTest, FliesStraightToTheRigsAimPointAndRestsThere) {
    Entity& shell = fire();
    const float speed = part<Bazooka>(shell).speed;
    const float ticks = distance(kFrom, kAim) / speed * 60;
    run(static_cast<int>(ticks) - 2);
    const Vec2 flown = shell.transform().position().xy() - kFrom;
    EXPECT_NEAR(cross(flown.normalized(), (kAim - kFrom).normalized()), 0, 1e-4f) << "on the straight line";
    EXPECT_GT(distance(shell.transform().position().xy(), kAim), 0.1f);
    run(4);
    EXPECT_EQ(shell.transform().position(), Vec3(kAim, 0));
    run(120);
    EXPECT_EQ(shell.transform().position(), Vec3(kAim, 0)) << "no time limit";
}

TEST_F(BazookaShellTest, BoxSurfacesEnemiesAndPlayerProjectilesSetItOffOnceAndNothingElseDoes) {
    struct Case {
        const char* tag;
        bool explodes;
    };
    const Vec2 halfway = (kFrom + kAim) * 0.5f;
    for (const Case& c : {Case{"boxU", true}, Case{"boxL", true}, Case{"enemy", true}, Case{"bullet", true},
                          Case{"wall", false}, Case{"box", false}}) {
        SCOPED_TRACE(c.tag);
        Entity& thing = block(std::string("Thing_") + c.tag, c.tag, halfway, {0.4f, 3});
        const int blastsBefore = countNamed("effectBazooka");
        Entity& shell = fire();
        const EntityHandle handle = shell.handle();
        run(30);
        EXPECT_EQ(handle.get() == nullptr, c.explodes);
        EXPECT_EQ(countNamed("effectBazooka") - blastsBefore, c.explodes ? 1 : 0);
        scene.destroy(handle);
        scene.destroy(thing);
        run(40);
    }
}

}  // namespace
}  // namespace carom::test
