/*
 * Drives the player with arrow key events and checks the walk, the facing and the stop on release,
 * with and without a game screen. Each key change is queued as input and applied by a tick that
 * the helper runs itself, so a test can check the result right after the call. Facing is read from
 * the sign of the root's x scale.
 */
#include "game/player/keyboard_move.h"

#include <gtest/gtest.h>

#include "engine/core/entity.h"
#include "tests/game/player/player_scene.h"

namespace carom::test {
namespace {

class ArrowKeysTest : public PlayerScene {
protected:
    float x() const { return player->transform().position().x; }
    bool facingRight() const { return player->transform().localScale().x > 0; }
};

TEST_F(ArrowKeysTest, TheArrowsWalkTheCharacterAndLettingGoStopsIt) {
    run(10);
    float from = x();
    key(Key::Right, true);
    run(30);
    EXPECT_TRUE(man->isMove);
    EXPECT_TRUE(facingRight());
    // The key call has already run one tick, so 31 frames of walking have passed, not 30: at 2
    // units a second that is about 1.03 units.
    EXPECT_NEAR(x() - from, 2.0f * 31 / 60, 0.05f);
    key(Key::Right, false);
    EXPECT_FALSE(man->isMove);
    EXPECT_TRUE(man->isCheck);

    from = x();
    key(Key::Left, true);
    run(30);
    EXPECT_FALSE(facingRight());
    EXPECT_LT(x(), from - 0.9f);
    key(Key::Left, false);
    from = x();
    run(10);
    EXPECT_NEAR(x(), from, 0.01f);
}

TEST_F(ArrowKeysTest, WithBothHeldTheLaterWinsAndLettingItGoGoesBackToTheOther) {
    run(10);
    key(Key::Left, true);
    key(Key::Right, true);
    EXPECT_TRUE(facingRight());
    EXPECT_TRUE(man->isMove);
    key(Key::Right, false);
    EXPECT_FALSE(facingRight());
    EXPECT_TRUE(man->isMove);
}

TEST_F(ArrowKeysTest, WithAGameScreenTheKeysPressItsMoveButtons) {
    MainHomeScene& screen = addScreen();
    run(10);
    key(Key::Left, true);
    EXPECT_TRUE(screen.isMove);  // the move lock of the button
    EXPECT_TRUE(man->isMove);
    EXPECT_FALSE(facingRight());
    key(Key::Left, false);
    EXPECT_FALSE(man->isMove);
    // Seven ticks are about 0.117 s, just past the tenth of a second for which the release keeps
    // the lock.
    run(7);
    EXPECT_FALSE(screen.isMove);
}

TEST_F(ArrowKeysTest, WithoutAGameScreenADeadCharacterNoLongerTurnsOrWalks) {
    run(10);
    trigger("Shot", "bulletEnemy", player->transform().position().xy(), {0.3f, 0.3f});
    run(1);
    ASSERT_TRUE(man->dead());
    key(Key::Left, true);
    EXPECT_TRUE(facingRight());
    EXPECT_FALSE(man->isMove);
}

}  // namespace
}  // namespace carom::test
