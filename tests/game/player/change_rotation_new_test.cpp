#include "game/player/change_rotation_new.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/entity.h"
#include "game/audio/music_manager.h"
#include "game/player/bazooka_shell.h"
#include "game/player/grenade.h"
#include "tests/game/player/player_scene.h"

namespace carom::test {
namespace {

// Right of the turret, a little below its pivot.
constexpr Vec2 kTurretAim{3, -3.5f};

// The player scene with the arm's rig switched off and a turret beside the player, its parts
// chosen by the level as the turret level chooses them.
class TurretTest : public PlayerScene {
protected:
    void SetUp() override {
        PlayerScene::SetUp();
        rig->setEnabled(false);
        turretRoot = &spawn("Prefabs/Turret", {-0.8f, -3.95f}, levelRoot);
        turret = &part<ChangeRotationNew>(*turretRoot->findChild("Gun"));
        level->Gun = gunPart("Barrel").handle();
        level->Bazooka = gunPart("Tube").handle();
        level->Grenade = gunPart("Grenade").handle();
        // The music manager's game sounds, where this rig's shots are heard.
        gameSounds = &scene.createEntity("GameSounds").addComponent<AudioSource>();
        gameSounds->setMixerGroup("Sound");
        MusicManager::Instance()->soundSource = gameSounds->entity().handle();
    }

    Entity& gunPart(const std::string& name) const { return *turretRoot->findChild("Gun")->findChild(name); }
    void shoot(Vec2 aim) {
        press(aim);
        drag(aim);
        release(aim);
    }

    Entity* turretRoot = nullptr;
    ChangeRotationNew* turret = nullptr;
    AudioSource* gameSounds = nullptr;
};

TEST_F(TurretTest, TheTurretIsTheRigThatAnswersAndItTurnsItselfTowardsThePointer) {
    EXPECT_EQ(AimRig::instance, turret);
    openGates();
    press(kTurretAim);
    EXPECT_TRUE(gunPart("Laser").activeSelf());
    drag(kTurretAim);
    const Vec2 down = -turret->transform().up();
    const Vec2 towards = (kTurretAim - turret->transform().position().xy()).normalized();
    EXPECT_NEAR(dot(down, towards), 1, 1e-4f);
}

TEST_F(TurretTest, AGunShellFacesTheAimPointAndIsChargedToTheGun) {
    openGates();
    press(kTurretAim);
    drag(kTurretAim);
    const Vec2 aim = gunPart("PosTarget").transform().position().xy();
    release(kTurretAim);
    ASSERT_EQ(projectiles(), 1);
    Entity& shell = *bullets->children().back();
    EXPECT_EQ(shell.name(), "GunShell");
    const Vec2 down = -shell.transform().up();
    EXPECT_NEAR(dot(down, (aim - shell.transform().position().xy()).normalized()), 1, 1e-3f);
    EXPECT_EQ(level->countBullet, 4);
    EXPECT_EQ(level->countBulletBazooka, 2);
    EXPECT_TRUE(gameSounds->isPlaying());
    EXPECT_FALSE(heardSound()) << "not through the sound manager";
    EXPECT_FALSE(gunPart("Laser").activeSelf());
}

TEST_F(TurretTest, ABazookaShotIsChargedToTheBazookaAndTheGunIsChosenASecondLater) {
    openGates();
    level->OnBazooka();
    shoot(kTurretAim);
    ASSERT_EQ(projectiles(), 1);
    EXPECT_EQ(bullets->children().back()->name(), "BazookaShell");
    EXPECT_EQ(level->countBulletBazooka, 1);
    EXPECT_EQ(level->countBazookaStar, 1);
    EXPECT_EQ(level->countBullet, 5);
    EXPECT_TRUE(level->isGun);
    EXPECT_TRUE(level->isBazooka);
    run(57);
    EXPECT_TRUE(level->isBazooka) << "still the bazooka just under a second after the shot";
    run(3);
    EXPECT_FALSE(level->isBazooka);
    EXPECT_TRUE(level->isGun);
    EXPECT_TRUE(gunPart("Barrel").activeSelf());
    EXPECT_FALSE(gunPart("Tube").activeSelf());
}

TEST_F(TurretTest, WithNoRocketLeftTheBazookaFiresNothingThoughGunShotsRemain) {
    openGates();
    level->countBulletBazooka = 0;
    level->OnBazooka();
    shoot(kTurretAim);
    EXPECT_EQ(projectiles(), 0);
    EXPECT_EQ(level->countBullet, 5);
    EXPECT_FALSE(level->isGun);
}

TEST_F(TurretTest, NoShotWhileThePlayerIsDeadWalkingOrHeldByAMoveButton) {
    MainHomeScene& screen = addScreen();
    struct Case {
        const char* what;
        bool* flag;
    };
    for (const Case& c : {Case{"dead", &screen.isDie}, Case{"walking", &man->isMove},
                          Case{"held by a move button", &screen.isMove}}) {
        SCOPED_TRACE(c.what);
        openGates();
        *c.flag = true;
        shoot(kTurretAim);
        EXPECT_FALSE(gunPart("Laser").activeSelf());
        EXPECT_FALSE(turret->isTest);
        EXPECT_EQ(projectiles(), 0);
        EXPECT_EQ(level->countBullet, 5);
        *c.flag = false;
    }
}

// In the second after a bazooka shot the gun is chosen as well: a release then fires one gun shell
// alone, and a weapon picked in that second stays picked.
TEST_F(TurretTest, InTheSecondAfterABazookaShotOneReleaseFiresOneShellAndAPickStaysPicked) {
    openGates();
    level->OnBazooka();
    shoot(kTurretAim);
    shoot(kTurretAim);
    ASSERT_EQ(projectiles(), 2);
    EXPECT_EQ(bullets->children().back()->name(), "GunShell");
    EXPECT_EQ(level->countBulletBazooka, 1);
    EXPECT_EQ(level->countBullet, 4);
    level->OnGrenade();
    run(60);
    EXPECT_TRUE(level->isGrenade);
    EXPECT_FALSE(level->isGun);
    EXPECT_FALSE(level->isBazooka);
}

TEST_F(TurretTest, AGrenadeTheTurretThrowsGlidesToTheTurretsGrenadeAimPoint) {
    turret->grenade = {"Prefabs/Grenade"};
    openGates();
    level->OnGrenade();
    press(kTurretAim);
    drag(kTurretAim);
    const Vec3 aim = gunPart("PosTargetGrenade").transform().position();
    release(kTurretAim);
    ASSERT_EQ(projectiles(), 1);
    Entity& thrown = *bullets->children().back();
    run(1);
    const Vec3 glide = part<Grenade>(thrown).vMove;
    EXPECT_NEAR(distance(glide.xy(), aim.xy()), 0, 1e-4f);
    EXPECT_EQ(level->countBullet, 4);
}

}  // namespace
}  // namespace carom::test
