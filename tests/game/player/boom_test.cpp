#include "game/player/boom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/entity.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "tests/game/objects/effect_scene.h"

namespace carom::test {
namespace {

constexpr Vec2 kTower{-3, 0};
constexpr Vec2 kTarget{3, -2};

// A tower, a target and an arc shell starting at the tower, aimed at `targetX`, under a camera
// through which presses are made.
class BoomTest : public EffectScene {
protected:
    void SetUp() override {
        EffectScene::SetUp();
        Screen::setSize(540, 960);
        Entity& camera = scene.createEntity("Main Camera");
        camera.setTag("MainCamera");
        camera.transform().setPosition({0, 0, -10});
        camera.addComponent<Camera>();
        tower = &scene.createEntity("Tower");
        tower->transform().setPosition({kTower, 0});
        target = &scene.createEntity("Target");
        target->transform().setPosition({kTarget, 0});
    }

    Boom& shell(float targetX, float speed = 6) {
        Entity& e = scene.createEntity("Boom");
        e.transform().setPosition({kTower, 0});
        Boom& b = e.addComponent<Boom>();
        b.tower = tower->handle();
        b.target = target->handle();
        b.speed = speed;
        b.towerX = kTower.x;
        b.targetX = targetX;
        return b;
    }

    void pressAt(Vec2 world) {
        const Camera* camera = Camera::main(scene);
        Input& input = scene.system<Input>();
        const Vec2 at = camera->worldToScreenPoint({world, 0}).xy();
        input.queue(PointerEvent{PointerAction::Down, at});
        run(1);
        input.queue(PointerEvent{PointerAction::Up, at});
    }

    // The shell's height above the straight line from the tower to the landing height at its x.
    static float aboveLine(const Boom& b) {
        const Vec3 at = b.transform().position();
        const float f = std::clamp((at.x - b.towerX) / b.dist, 0.0f, 1.0f);
        return at.y - (kTower.y + (kTarget.y - kTower.y) * f);
    }

    Entity* tower = nullptr;
    Entity* target = nullptr;
};

TEST_F(BoomTest, TheArcPeaksTwoUnitsAboveTheLineHalfwayEitherWay) {
    // Short of the target and behind the tower: the shell rests where it lands.
    for (float aimX : {2.0f, -4.0f}) {
        SCOPED_TRACE(aimX);
        Boom& b = shell(aimX);
        const float middle = (kTower.x + aimX) / 2;
        float peak = -1;
        float peakX = 0;
        for (int i = 0; i < 120 && b.transform().position().x != aimX; ++i) {
            run(1);
            if (aboveLine(b) > peak) {
                peak = aboveLine(b);
                peakX = b.transform().position().x;
            }
            // Facing along its path: the right axis leans the way the shell is going.
            EXPECT_GT(b.transform().right().x * (aimX - kTower.x), 0);
        }
        EXPECT_NEAR(peak, 2, 0.01f);
        EXPECT_NEAR(peakX, middle, 0.11f);
        EXPECT_NEAR(aboveLine(b), 0, 1e-4f) << "landed on the line";
        EXPECT_NEAR(b.transform().position().y, kTarget.y, 1e-4f) << "at the target's height";
        scene.destroy(b.entity());
        run(1);
    }
}

TEST_F(BoomTest, ReachingTheTargetItselfRemovesTheShell) {
    Boom& b = shell(kTarget.x);
    EXPECT_GT(ticksUntilGone(b.entity().handle(), 120), 0);
}

TEST_F(BoomTest, APressReAimsTheRestOfTheFlightFromTheTower) {
    Boom& b = shell(kTarget.x, 3);
    run(30);
    pressAt({1.0f, 4.0f});
    EXPECT_NEAR(b.targetX, 1.0f, 0.02f);
    EXPECT_FLOAT_EQ(b.towerX, kTower.x);
    EXPECT_NEAR(b.v.y, 4.0f, 0.02f);
    for (int i = 0; i < 20; ++i) {
        run(1);
        const float x = b.transform().position().x;
        const float expected = 2 * (x - b.towerX) * (x - b.targetX) / (-0.25f * b.dist * b.dist);
        EXPECT_NEAR(aboveLine(b), expected, 1e-3f);
    }
    run(120);
    EXPECT_TRUE(b.entity().handle().get()) << "landed short of the target: it rests there";
    EXPECT_NEAR(b.transform().position().x, b.targetX, 1e-5f);
    EXPECT_NEAR(b.transform().position().y, kTarget.y, 1e-4f);
}

TEST_F(BoomTest, WithNoRunFromTheTowerTheShellRestsAndSaysSoOnce) {
    Boom& b = shell(kTower.x);
    run(30);
    EXPECT_EQ(b.transform().position(), Vec3(kTower, 0));
    int lines = 0;
    for (const std::string& line : log.lines())
        if (line.rfind("Boom ", 0) == 0) ++lines;
    EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace carom::test
