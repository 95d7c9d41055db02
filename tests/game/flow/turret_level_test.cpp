/*
 * Plays a level in which the player shoots from a turret, and follows one shot from the drag to
 * the decided level. The fixture starts the game screen and then puts the turret level on it, so
 * each test begins with full counts. Both tests compare the level's own counters with the numbers
 * on the display.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/entity.h"
#include "game/player/change_rotation_new.h"
#include "tests/game/flow/game_screen.h"

namespace carom::test {
namespace {

// A level whose player mans a turret (the second aiming rig) instead of aiming with the arm.
std::string turretLevel() { return std::string(CAROM_TEST_LEVELS) + "/TurretLevel.json"; }

// The turret's pivot and the enemy's chest, in world units.
constexpr Vec2 kAimFrom{-1.0f, -1.0f};
constexpr Vec2 kAtEnemy{2.8f, -4.0f};
constexpr const char* kGunCount = "MainHome/Canvas/ParentLevel/Gun/Count/Text";
constexpr const char* kBazookaCount = "MainHome/Canvas/ParentLevel/Bazooka/Count/Text";

class TurretLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.start();
        game.playLevelFile(turretLevel());
        // A fatal failure in SetUp makes googletest skip the test body, which reads the level
        // without checking it.
        ASSERT_NE(game.level(), nullptr);
    }

    GameScreen game;
};

TEST_F(TurretLevelTest, TheTurretIsTheRigThatPlaysAndItsShotKillsTheEnemy) {
    // The cast also gives null when no rig is current, so this covers both a wrong rig and none.
    ASSERT_NE(dynamic_cast<ChangeRotationNew*>(AimRig::instance), nullptr) << "the player's own rig is off";
    EXPECT_EQ(game.text(kGunCount), "3");
    game.drag(kAimFrom, kAtEnemy);
    EXPECT_EQ(game.level()->countBullet, 2);
    EXPECT_EQ(game.text(kGunCount), "2");
    ASSERT_TRUE(game.runUntilDecided(240));
    EXPECT_EQ(game.level()->countEnemy, 0);
    EXPECT_TRUE(game.screen().isWin);
    EXPECT_FALSE(game.screen().isDie);
}

TEST_F(TurretLevelTest, TheBazookaChosenOnTheScreenIsChargedToTheBazookaAndTheGunComesBack) {
    game.tap(paths::kBazooka);
    ASSERT_TRUE(game.level()->isBazooka);
    game.drag(kAimFrom, kAtEnemy);
    EXPECT_EQ(game.level()->countBulletBazooka, 0);
    // The gun still has its 3 shots: the rocket came off the bazooka's count alone.
    EXPECT_EQ(game.level()->countBullet, 3);
    EXPECT_EQ(game.text(kBazookaCount), "0");
    EXPECT_EQ(game.text(kGunCount), "3");
    game.seconds(1.1f);
    EXPECT_TRUE(game.level()->isGun);
    EXPECT_FALSE(game.level()->isBazooka);
    ASSERT_TRUE(game.runUntilDecided(240));
    EXPECT_EQ(game.level()->countEnemy, 0);
}

}  // namespace
}  // namespace carom::test
