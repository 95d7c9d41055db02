/*
 * Checks on the real game screen that a crate takes blows without going off while the player holds
 * a move button, and goes off at a blow once the button has been let go. Each test puts a TNT
 * template into level 1 and plays by queued pointer events on the screen's own buttons. Crates are
 * followed by EntityHandle, which tests false once the entity is gone.
 */
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/core/entity.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "tests/game/flow/game_screen.h"

namespace carom::test {
namespace {

constexpr const char* kMoveLeft = "MainHome/Canvas/ParentLevel/imL";
constexpr const char* kMoveRight = "MainHome/Canvas/ParentLevel/imR";

// Level 1 on the real game screen, with crates of our own placed in it.
class CrateMoveLockTest : public ::testing::Test {
protected:
    void SetUp() override { game.start(); }

    Entity& crateAt(Vec2 at, bool floating) {
        Entity* crate = Assets::current()->instantiate(game.scene(), "Prefabs/TNT", &game.level()->entity());
        crate->transform().setPosition(at);
        if (floating) crate->getComponent<Body>()->setGravityScale(0);
        return *crate;
    }
    // A heavy box (a blow far above what sets a crate off) flying at the crate from its left.
    Entity& strike(Vec2 crate) {
        Entity& box = game.scene().createEntity("Box", &game.level()->entity());
        box.setTag("box");
        box.transform().setPosition(crate - Vec2{1.5f, 0});
        auto& body = box.addComponent<Body>();
        body.setMass(2);
        body.setGravityScale(0);
        // Mass 2 at speed 4 carries 0.5 * 2 * 16 = 16 units of energy.
        body.setVelocity({4, 0});
        box.addComponent<BoxCollider>().setSize({0.5f, 0.5f});
        return box;
    }
    void press(const char* button) {
        game.scene().system<Input>().queue(PointerEvent{PointerAction::Down, game.middleOf(button)});
        game.ticks(1);
    }
    void release(const char* button) {
        game.scene().system<Input>().queue(PointerEvent{PointerAction::Up, game.middleOf(button)});
        game.ticks(1);
    }

    GameScreen game;
};

TEST_F(CrateMoveLockTest, ABlowWhileAMoveButtonIsHeldLeavesTheCrateWholeAndOneAfterSetsItOff) {
    const Vec2 at{1, 2};
    EntityHandle crate = crateAt(at, true).handle();
    press(kMoveLeft);
    ASSERT_TRUE(game.screen().isMove);
    Entity& first = strike(at);
    game.seconds(1);
    ASSERT_TRUE(crate) << "struck while the player holds a move button";
    // The first box goes before the button is released, so it can't strike the crate again once
    // blows count.
    game.scene().destroy(first);
    release(kMoveLeft);
    game.seconds(0.3f);
    ASSERT_FALSE(game.screen().isMove);
    // The floating crate may have drifted after the first blow, so the second box is aimed at
    // where it is now.
    const Vec3 now = crate.get()->transform().position();
    strike({now.x, now.y});
    game.seconds(1);
    EXPECT_FALSE(crate);
}

TEST_F(CrateMoveLockTest, ThePlayerWalkingIntoACrateLeavesItWhole) {
    EntityHandle crate = crateAt({-2.1f, -2.5f}, false).handle();
    const float startX = crate.get()->transform().position().x;
    auto pushed = [&] { return crate.get()->transform().position().x - startX; };
    press(kMoveRight);
    // The handle is tested before pushed() on each pass, because pushed() reads through it; 90
    // ticks bound the wait.
    for (int i = 0; i < 90 && crate && pushed() < 0.1f; ++i) game.ticks(1);
    ASSERT_TRUE(crate) << "the walking player set it off";
    EXPECT_GE(pushed(), 0.1f) << "the player never reached the crate";
    release(kMoveRight);
    game.seconds(0.3f);
    EXPECT_TRUE(crate);
}

}  // namespace
}  // namespace carom::test
