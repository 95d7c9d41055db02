/*
 * Checks that a press shows the sight of the chosen weapon, a drag turns the arm and a release
 * fires. A test normally calls openGates() first, because presses are ignored until both the level
 * and the rig have opened. It then sends pointer steps and reads back the sight, the projectiles
 * under the holder, the counters in level and the log. Each test begins with countBullet at 5, so
 * a count of 4 means that exactly one shot was charged.
 */
#include "game/player/change_rotation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/entity.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "game/player/bazooka_human.h"
#include "game/player/bullet_human.h"
#include "game/player/collider_head_bullet.h"
#include "game/player/grenade.h"
#include "tests/game/player/player_scene.h"

namespace carom::test {
namespace {

// Up and to the right of the player, well clear of everything.
constexpr Vec2 kAim{2, 1};

// Paths are built from kWeapon plus a suffix: gun("/LaserGun") names the sight below the gun,
// while gun() with no suffix names the gun itself.
class AimTest : public PlayerScene {
protected:
    std::string gun(const char* part = "") const { return kWeapon + "/Gun" + part; }
    std::string bazooka(const char* part = "") const { return kWeapon + "/Bazooka" + part; }
    bool gunSightShown() const { return at(gun("/LaserGun")).activeSelf(); }

    // All three steps happen at one point. Tests that need the muzzle position or the sight in
    // mid-aim make the three calls themselves and read the scene before the release.
    void shoot(Vec2 aim) {
        press(aim);
        drag(aim);
        release(aim);
    }
    // The projectile the holder holds; a failure when it holds none.
    Entity& lastProjectile() const {
        // The result is a reference, so an empty holder cannot be reported as null, and back() on
        // an empty list would be undefined. The last child is taken as the newest, which the
        // facing-left test relies on when two shots are in the holder.
        if (bullets->children().empty()) throw std::runtime_error("no projectile");
        return *bullets->children().back();
    }
    static Vec2 unit(Vec2 v) { return v.normalized(); }
};

// The tolerance applies to each axis on its own, so a diagonal miss may be a little longer than
// it.
void expectNear(Vec2 actual, Vec2 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

TEST_F(AimTest, PressesBeforeTheLevelOrTheRigHasOpenedShowNoSightAndFireNothing) {
    // The two gates open one after the other, so three states are tried: both closed, only the
    // level open, and both open. The two ASSERTs on isDelay and the two on isAudio pin the state
    // down, so a change in the opening times fails there and not in a misleading check further on.
    run(4);
    ASSERT_FALSE(level->isAudio);
    shoot(kAim);
    run(6);
    ASSERT_TRUE(level->isAudio);
    ASSERT_FALSE(rig->isDelay);  // 0.25 s in: the level listens, the rig not yet
    press(kAim);
    EXPECT_FALSE(gunSightShown());
    EXPECT_FALSE(rig->isTest);
    release(kAim);
    EXPECT_EQ(projectiles(), 0);
    EXPECT_EQ(level->countBullet, 5);

    run(8);
    ASSERT_TRUE(rig->isDelay);
    press(kAim);
    EXPECT_TRUE(gunSightShown());
    EXPECT_TRUE(rig->isTest);
}

TEST_F(AimTest, AReleaseWithTheGunFiresOneBulletFromTheMuzzleTowardsThePointer) {
    openGates();
    press(kAim);
    drag(kAim);
    // The line of fire is read while the arm is still aimed, before the release, and serves as the
    // reference for the direction, position and rotation of the bullet.
    const Vec2 muzzle = worldOf(gun("/HeadGun"));
    const Vec2 along = unit(worldOf(gun("/TargetPos")) - muzzle);
    // The answer is dropped on purpose: asking now keeps a sound from before the release out of
    // the check below. The log is cleared for the same reason.
    heardSound();
    log.clear();
    release(kAim);

    ASSERT_EQ(projectiles(), 1);
    Entity& shot = lastProjectile();
    const BulletHuman& bullet = part<BulletHuman>(shot);
    expectNear(bullet.direction, along, 1e-4f, "direction");
    // The arm points the gun at the pointer.
    expectNear(bullet.direction, unit(kAim - worldOf("ShoulderR/PivotR")), 0.02f, "towards the pointer");
    // Fired from the muzzle: one step of flight along the line of fire.
    const Vec2 flown = shot.transform().position().xy() - muzzle;
    // Since along has length 1, the cross product is the sideways distance from the line of fire
    // and the dot product is the distance flown. At 30 units a second and 60 ticks a second, one
    // step is 0.5 units.
    EXPECT_NEAR(cross(along, flown), 0, 0.02f);
    EXPECT_NEAR(dot(along, flown), 30.0f / 60, 0.05f);
    // The bullet's local down axis points along its flight, so a shot straight to the right (0
    // degrees) has rotation 90. Wrapping makes a difference of a full turn count as zero.
    EXPECT_NEAR(wrapDegrees(shot.transform().rotation() - std::atan2(along.y, along.x) * kRadToDeg - 90), 0,
                0.01f);
    EXPECT_EQ(level->countBullet, 4);
    EXPECT_EQ(level->countBulletStar, 1);
    EXPECT_TRUE(log.contains("ban"));
    EXPECT_TRUE(heardSound());
    EXPECT_FALSE(gunSightShown());
    EXPECT_FALSE(rig->Target->activeSelf());
}

TEST_F(AimTest, WithTheBazookaARocketLeavesItsMuzzleAndOneRocketIsCharged) {
    openGates();
    // The weapon is chosen before the press, since the press decides which sight appears. The
    // gun's own count must stay at 5, as rockets are charged to countBulletBazooka.
    level->OnBazooka();
    press(kAim);
    EXPECT_TRUE(at(bazooka("/LaserBazooka")).activeSelf());
    EXPECT_FALSE(gunSightShown());
    drag(kAim);
    const Vec2 muzzle = worldOf(bazooka("/HeadBazooka"));
    const Vec2 along = unit(worldOf(bazooka("/TargetBazookaPos")) - muzzle);
    heardSound();
    log.clear();
    release(kAim);

    ASSERT_EQ(projectiles(), 1);
    const BazookaHuman& rocket = part<BazookaHuman>(lastProjectile());
    expectNear(rocket.direction, along, 1e-4f, "direction");
    EXPECT_EQ(level->countBulletBazooka, 1);
    EXPECT_EQ(level->countBazookaStar, 1);
    EXPECT_EQ(level->countBullet, 5);
    EXPECT_FALSE(log.contains("ban"));
    EXPECT_TRUE(heardSound());
}

TEST_F(AimTest, AMuzzleInsideAWallFiresNothingButTheSameReleaseStillThrowsAGrenade) {
    openGates();
    press(kAim);
    drag(kAim);
    // The wall goes up only after the aim is set, at the place where the sensor on GunMuzzle now
    // is. The ticks that follow let physics report the contact, and the ASSERT proves that the
    // sensor noticed it before the release is tried.
    block("Wall", "wall", worldOf(kWeapon + "/GunMuzzle"), {0.3f, 0.3f});
    run(2);
    ASSERT_TRUE(part<ColliderHeadBullet>(at(kWeapon + "/GunMuzzle")).isHitWall);
    heardSound();
    log.clear();
    release(kAim);
    EXPECT_EQ(projectiles(), 0);
    EXPECT_EQ(level->countBullet, 5);
    EXPECT_FALSE(log.contains("ban"));
    EXPECT_FALSE(heardSound());
    EXPECT_FALSE(gunSightShown());

    // The grenade asks no muzzle sensor. (A bullet stands in for the grenade's own template.)
    rig->grenade = {"Prefabs/BulletHuman"};
    // The wall is still there, so this throw from the same blocked position shows that isHitWall
    // holds back the gun but not the grenade. It is charged to the gun's shots, 5 to 4.
    level->OnGrenade();
    shoot(kAim);
    EXPECT_EQ(projectiles(), 1);
    EXPECT_EQ(level->countBullet, 4);
}

TEST_F(AimTest, WithNoShotLeftTheReleaseHidesTheSightAndChargesNothing) {
    openGates();
    // Ammunition matters at the release, not at the press: with 0 shots the sight still appears,
    // and the release must hide it without taking the count below zero.
    level->countBullet = 0;
    press(kAim);
    EXPECT_TRUE(gunSightShown());
    release(kAim);
    EXPECT_FALSE(gunSightShown());
    EXPECT_EQ(projectiles(), 0);
    EXPECT_EQ(level->countBullet, 0);
    EXPECT_EQ(level->countBulletStar, 0);
}

TEST_F(AimTest, WhileWalkingLockedDeadOrDecidedThePointerIsIgnored) {
    MainHomeScene& screen = addScreen();
    openGates();
    // Each case switches on one reason to ignore the pointer, and isPlay set to true is the
    // decided level. The flag stays on until after the release, so neither half of the gesture can
    // slip through. The final count of 5 covers all four cases.
    const struct {
        const char* what;
        std::function<void(bool)> set;
    } cases[] = {
        {"walking", [&](bool on) { man->isMove = on; }},
        {"move button held", [&](bool on) { screen.isMove = on; }},
        {"player dead", [&](bool on) { screen.isDie = on; }},
        {"level decided", [&](bool on) { level->isPlay = on; }},
    };
    for (const auto& c : cases) {
        c.set(true);
        press(kAim);
        EXPECT_FALSE(gunSightShown()) << c.what;
        release(kAim);
        EXPECT_EQ(projectiles(), 0) << c.what;
        c.set(false);
    }
    EXPECT_EQ(level->countBullet, 5);
}

TEST_F(AimTest, APressOnAControlOfTheInterfaceNeitherAimsNorFires) {
    // A bar along the bottom of the screen, as the move and weapon buttons are.
    Entity& canvas = scene.createEntity("Canvas");
    canvas.addComponent<Canvas>();
    canvas.addComponent<CanvasScaler>();
    Entity& bar = scene.createEntity("Bar", &canvas);
    auto& rect = bar.addComponent<UiRect>();
    // The anchors span the full width, so a sizeDelta.x of 0 leaves the bar as wide as the canvas.
    // With anchors and pivot at the bottom, it rises 300 canvas units from the lower edge.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.pivot = {0.5f, 0};
    rect.sizeDelta = {0, 300};
    bar.addComponent<Image>();
    openGates();

    const Vec2 onBar{1, -7.5f};
    press(onBar);
    drag(onBar);
    EXPECT_FALSE(gunSightShown());
    EXPECT_FALSE(rig->isTest);
    EXPECT_EQ(rig->vMove, Vec3{});  // the arm was never turned
    release(onBar);
    EXPECT_EQ(projectiles(), 0);
    EXPECT_EQ(level->countBullet, 5);

    // A shot beside the bar still works, so the ignored gesture left nothing behind that blocks
    // the next one.
    shoot(kAim);
    EXPECT_EQ(projectiles(), 1);
}

TEST_F(AimTest, AGrenadeUsesTheLastGunShotAndTheGunIsBackASecondLater) {
    rig->grenade = {"Prefabs/BulletHuman"};
    openGates();
    // One shot is left, the smallest number that still allows a throw: the grenade has no counter
    // of its own here and takes countBullet from 1 to 0.
    level->countBullet = 1;
    level->OnGrenade();
    press(kAim);
    EXPECT_TRUE(at(kWeapon + "/LaserGrenade").activeSelf());
    EXPECT_FALSE(gunSightShown());
    drag(kAim);
    release(kAim);

    ASSERT_EQ(projectiles(), 1);
    EXPECT_EQ(level->countBullet, 0);
    EXPECT_EQ(level->countBulletStar, 1);
    EXPECT_FALSE(at(kWeapon + "/Grenade").activeSelf());
    // During the second after a throw both flags are true. A reader of these flags must therefore
    // not treat isGrenade alone as proof that a grenade is in hand.
    EXPECT_TRUE(level->isGun);
    EXPECT_TRUE(level->isGrenade);
    // One second is 60 ticks. The checks at 58 and 61 ticks after the release sit on either side
    // of it, so both an early and a late return to the gun would fail.
    run(58);
    EXPECT_TRUE(level->isGrenade);
    run(3);
    EXPECT_TRUE(level->isGun);
    EXPECT_FALSE(level->isGrenade);
    EXPECT_TRUE(at(gun()).activeSelf());
}

// Counts direct children of the holder only. Bullets and grenades share that holder, so
// projectiles() alone could not tell which of them a release produced.
int childrenWith(const Entity& holder, bool (*is)(const Entity&)) {
    return static_cast<int>(std::count_if(holder.children().begin(), holder.children().end(),
                                          [is](const Entity* e) { return is(*e); }));
}
bool isGrenade(const Entity& e) { return e.getComponent<Grenade>() != nullptr; }
bool isBullet(const Entity& e) { return e.getComponent<BulletHuman>() != nullptr; }

TEST_F(AimTest, InTheSecondAfterAThrowOneReleaseFiresTheGunAloneAndChargesOneShot) {
    openGates();
    level->OnGrenade();
    shoot(kAim);
    ASSERT_EQ(childrenWith(*bullets, isGrenade), 1);
    // This is the state under test: with both flags true, a release that served each weapon in
    // turn would fire twice and charge two shots. The expected counts are 5, then 4 after the
    // throw, then 3 after the bullet.
    ASSERT_TRUE(level->isGun && level->isGrenade);
    EXPECT_EQ(level->countBullet, 4);

    // Away from the grenade, which a bullet would set off.
    const Vec2 belowTheGrenade{2, -3};
    log.clear();
    press(belowTheGrenade);
    EXPECT_TRUE(gunSightShown());
    EXPECT_FALSE(at(std::string(kWeapon) + "/LaserGrenade").activeSelf());
    drag(belowTheGrenade);
    release(belowTheGrenade);
    EXPECT_EQ(childrenWith(*bullets, isBullet), 1);
    EXPECT_EQ(childrenWith(*bullets, isGrenade), 1);
    EXPECT_EQ(level->countBullet, 3);
    EXPECT_EQ(level->countBulletStar, 2);
    // The exact number of lines is compared, because contains() would also pass if the gun had
    // fired twice.
    EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(), "ban"), 1);
}

TEST_F(AimTest, AWeaponPickedInTheSecondAfterAThrowStaysPicked) {
    const struct {
        const char* what;
        std::function<void()> pick;
        bool gun, bazooka, grenade;
    } cases[] = {
        {"nothing picked", [] {}, true, false, false},
        {"bazooka", [&] { level->OnBazooka(); }, false, true, false},
        {"grenade", [&] { level->OnGrenade(); }, false, false, true},
    };
    openGates();
    for (const auto& c : cases) {
        level->OnGrenade();
        shoot(kAim);
        // The pick comes 20 ticks after the throw, within the second, and the checks come 60 ticks
        // later. By then the delayed return to the gun has had its chance to overwrite the pick.
        // The three throws use three of the five shots, so no refill is needed between cases.
        run(20);
        c.pick();
        run(60);
        EXPECT_EQ(level->isGun, c.gun) << c.what;
        EXPECT_EQ(level->isBazooka, c.bazooka) << c.what;
        EXPECT_EQ(level->isGrenade, c.grenade) << c.what;
    }
}

// The grenade sight lengthens as the pointer goes lower and keeps its drawn length, pointing at the
// pointer, when the pointer goes higher: it is never turned over, nor left stuck after a high drag.
TEST_F(AimTest, TheGrenadeSightStretchesWithALowerPointerAndNeverTurnsOver) {
    openGates();
    level->OnGrenade();
    Entity& sight = at(std::string(kWeapon) + "/LaserGrenade");
    // The two stretched rows differ by 0.4 of scale for one unit of pointer height. Carried on at
    // that rate, -4 would give -0.4 and 1 would give +1.6, a sight turned over, so both are held
    // at -1. The high drag stands between two low ones to show that the sight stretches again
    // afterwards.
    const struct {
        float pointerY;
        float scaleY;
    } cases[] = {{-7, -1.6f}, {1, -1}, {-6, -1.2f}, {-4, -1}};
    press({2, -7});
    for (const auto& c : cases) {
        drag({2, c.pointerY});
        EXPECT_NEAR(sight.transform().localScale().y, c.scaleY, 1e-4f) << c.pointerY;
    }
    release({2, -5});
}

TEST_F(AimTest, AGrenadeWithoutATemplateIsNotThrownAndCostsNothing) {
    // An empty reference means there is nothing to build. The release must still hide the sight,
    // but it keeps the grenade selected and the count at 5.
    rig->grenade = {};
    openGates();
    level->OnGrenade();
    shoot(kAim);
    EXPECT_EQ(projectiles(), 0);
    EXPECT_EQ(level->countBullet, 5);
    EXPECT_TRUE(level->isGrenade);
    EXPECT_FALSE(at(kWeapon + "/LaserGrenade").activeSelf());
}

TEST_F(AimTest, FacingLeftTheArmTurnsTenDegreesFurtherAndStillFiresAtThePointer) {
    openGates();
    press(kAim);
    drag(kAim);
    // Kept from the shot to the right, as the reference for the same aim on the other side.
    const Vec2 diffRight = rig->diff;
    const float right = at("ShoulderR/PivotR").transform().rotation();
    release(kAim);

    // The player turns by starting to walk left. The walk has to end before the next press,
    // because the pointer is ignored while walking.
    man->OnMoveLeft();
    man->OnMoveUp();
    run(1);
    ASSERT_LT(player->transform().localScale().x, 0);
    // The pointer is placed on the opposite side of VPos, three times diffRight away. Facing left,
    // diff runs from the pointer back to VPos, so it must equal diffRight, and the two arm
    // rotations can differ only by the extra 10 degrees. The bullet itself flies along -diffRight.
    const Vec2 aim = worldOf("VPos") - diffRight * 3;
    press(aim);
    drag(aim);
    expectNear(rig->diff, diffRight, 1e-3f, "same aim vector");
    const float left = at("ShoulderL/PivotL").transform().rotation();
    EXPECT_NEAR(wrapDegrees(left - right), 10, 0.1f);
    release(aim);

    ASSERT_EQ(projectiles(), 2);
    expectNear(part<BulletHuman>(lastProjectile()).direction, -diffRight, 0.02f, "towards the pointer");
}

}  // namespace
}  // namespace carom::test
