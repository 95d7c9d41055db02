/*
 * Pins down what sets off the crate templates TNT, TNT1 and TNT2: blows, falls, bullets and
 * neighbouring blasts, and what happens to a rope tied to a crate. A test builds its crate with
 * the ExplosivesScene helpers, runs ticks, then reads the number of new explosions, whether the
 * crate's handle still holds, or both. Crates float by default, so that only the test's striker or
 * bullet moves them; the fall tests turn gravity on. The last test checks the energy recorder on
 * its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/hinge_joint.h"
#include "game/objects/max_collision.h"
#include "game/objects/tnt.h"
#include "game/objects/tnt1.h"
#include "game/objects/tnt2.h"
#include "tests/game/objects/explosives_scene.h"

namespace carom::test {
namespace {

// A body tagged `tag` moving at 2 units a second into a floating crate: its energy is exactly twice
// its mass.
struct BlowCase {
    const char* name;
    const char* crate;
    const char* tag;
    float mass;
    bool setsOff;
};

class CrateBlowTest : public ExplosivesScene, public ::testing::WithParamInterface<BlowCase> {};

TEST_P(CrateBlowTest, GoesOffOnlyAtWhatSetsItsKindOff) {
    const BlowCase& c = GetParam();
    EntityHandle crateHandle = crate(c.crate, {0, 0}).handle();
    striker(c.tag, {-2, 0}, c.mass, {2, 0});
    EXPECT_EQ(blastsDuring(90), c.setsOff ? 1 : 0);
    EXPECT_EQ(!crateHandle, c.setsOff);
}

// Energy 3 is still too little for box, stone and tnt: mass 1.5 at speed 2 gives 0.5 * 1.5 * 4 = 3
// and leaves the crate whole, while 1.505 gives 3.01 and sets it off. For the enemy, player,
// bullet and blast tags even mass 0.01, energy 0.02, is enough on a TNT crate, and the tag "other"
// does nothing at mass 100.
INSTANTIATE_TEST_SUITE_P(Blows, CrateBlowTest,
                         ::testing::Values(BlowCase{"BoxAt3", "Prefabs/TNT", "box", 1.5f, false},
                                           BlowCase{"BoxAt3_01", "Prefabs/TNT", "box", 1.505f, true},
                                           BlowCase{"StoneAt3_01", "Prefabs/TNT", "stone", 1.505f, true},
                                           BlowCase{"CrateAt3_01", "Prefabs/TNT", "tnt", 1.505f, true},
                                           BlowCase{"StoneAt3", "Prefabs/TNT", "stone", 1.5f, false},
                                           BlowCase{"HeavyOther", "Prefabs/TNT", "other", 100, false},
                                           BlowCase{"SoftEnemy", "Prefabs/TNT", "enemy", 0.01f, true},
                                           BlowCase{"SoftParentEnemy", "Prefabs/TNT", "parentEnemy", 0.01f,
                                                    true},
                                           BlowCase{"SoftPlayer", "Prefabs/TNT", "player", 0.01f, true},
                                           BlowCase{"SoftBullet", "Prefabs/TNT", "bullet", 0.01f, true},
                                           BlowCase{"Blast", "Prefabs/TNT", "eTNT", 0.01f, true},
                                           BlowCase{"ShotOnlyHeavyBox", "Prefabs/TNT1", "box", 100, false},
                                           BlowCase{"ShotOnlyEnemy", "Prefabs/TNT1", "enemy", 1, false},
                                           BlowCase{"ShotOnlyBlast", "Prefabs/TNT1", "eTNT", 1, false},
                                           BlowCase{"ShotOnlyBullet", "Prefabs/TNT1", "bullet", 0.01f, true},
                                           BlowCase{"GroundHeavyBox", "Prefabs/TNT2", "box", 100, false},
                                           BlowCase{"GroundBlast", "Prefabs/TNT2", "eTNT", 1, false},
                                           BlowCase{"GroundBullet", "Prefabs/TNT2", "bullet", 0.01f, true},
                                           BlowCase{"GroundGround", "Prefabs/TNT2", "bg", 0.01f, true}),
                         [](const auto& param) { return std::string(param.param.name); });

// A crate whose first frame is `firstAbove` over a wall's top, then let fall from `fallAbove`.
struct FallCase {
    const char* name;
    float firstAbove;
    float fallAbove;
    bool setsOff;
};

class CrateFallTest : public ExplosivesScene, public ::testing::WithParamInterface<FallCase> {};

TEST_P(CrateFallTest, AFallOntoAWallCountsFromTheFirstFrameHeight) {
    const FallCase& c = GetParam();
    floor("wall", 0);
    // The crate floats through its first tick, so vPos is taken at firstAbove before anything can
    // fall.
    Entity& e = crate("Prefabs/TNT", {0, c.firstAbove});
    EntityHandle handle = e.handle();
    run(1);
    EXPECT_FLOAT_EQ(part<TNT>(e).vPos.y, c.firstAbove);
    // The move comes after vPos is recorded, so it changes the real drop but not the height the
    // fall is measured from.
    e.transform().setPosition(Vec2{0, c.fallAbove});
    part<Body>(e).setGravityScale(1);
    EXPECT_EQ(blastsDuring(120), c.setsOff ? 1 : 0);
    EXPECT_EQ(!handle, c.setsOff);
    if (handle) {
        // In LiftedHigher the crate really falls from 6, yet dist comes out near 1, the height of
        // its first frame.
        EXPECT_NEAR(part<TNT>(e).dist, c.firstAbove, 0.02f) << "the fall ends at the wall's top";
    }
}

// Height 3 is withstood and 3.5 is not. The last two rows separate the first height from the real
// one: 1 then 6 stays whole, while 3.5 then 1 goes off though it drops only one unit.
INSTANTIATE_TEST_SUITE_P(Falls, CrateFallTest,
                         ::testing::Values(FallCase{"Dropped3", 3, 3, false},
                                           FallCase{"Dropped3_5", 3.5f, 3.5f, true},
                                           FallCase{"LiftedHigher", 1, 6, false},
                                           FallCase{"LoweredFirst", 3.5f, 1, true}),
                         [](const auto& param) { return std::string(param.param.name); });

// The crate starts at 6, well over the 3.5 that sets one off on a wall, so it is the floor's tag,
// bg, that accounts for its survival.
TEST_F(CrateFallTest, ALongFallOntoTheGroundLeavesTheCrateWhole) {
    floor("bg", 0);
    EntityHandle handle = crate("Prefabs/TNT", {0, 6}, false).handle();
    run(120);
    EXPECT_TRUE(handle);
}

TEST_F(CrateFallTest, TheGroundSetsOffTheLandingCrateEvenFromLow) {
    block("Ground", "bg", {-2, -0.5f}, {3, 1});
    block("Ledge", "wall", {2, -0.5f}, {3, 1});
    EntityHandle low = crate("Prefabs/TNT2", {-2, 1}, false).handle();
    EntityHandle onWall = crate("Prefabs/TNT2", {2, 1}, false).handle();
    run(90);
    EXPECT_FALSE(low);
    EXPECT_TRUE(onWall) << "only the ground sets it off";
}

TEST_F(CrateFallTest, ACrateThatOnlyShotsSetOffTakesAFallingBoxAndGoesOffAtABullet) {
    floor("bg", 0);
    Entity& e = crate("Prefabs/TNT1", {0, 0.5f}, false);
    EntityHandle handle = e.handle();
    Entity& box = striker("box", {0, 4}, 5, {0, 0});
    // The striker is made weightless; without this the box would hang at 4 and never land on the
    // crate.
    part<Body>(box).setGravityScale(1);
    run(90);
    ASSERT_TRUE(handle) << "the falling box set it off";
    shoot({-3, 0.5f}, {1, 0});
    EXPECT_EQ(blastsDuring(30), 1);
    EXPECT_FALSE(handle);
}

class CrateChainTest : public ExplosivesScene {};

TEST_F(CrateChainTest, ABlastSetsOffTheNextCrateInReachAndSoOn) {
    floor("bg", 0);
    std::vector<EntityHandle> chain;
    // The crates stand 1.8 apart. The last TNT to go off is at 0.6, so the one at 5.6 is 5 units
    // from its blast; the TNT1 at 2.4 lies between them and must not pass the blast on.
    for (float x : {-3.0f, -1.2f, 0.6f}) chain.push_back(crate("Prefabs/TNT", {x, 0.5f}, false).handle());
    EntityHandle shotOnly = crate("Prefabs/TNT1", {2.4f, 0.5f}, false).handle();
    EntityHandle beyond = crate("Prefabs/TNT", {5.6f, 0.5f}, false).handle();
    run(2);
    shoot({-3, 3}, {0, -1});
    // Here -1 stands for still whole. Ticks count from 1, so a crate that never went off fails its
    // check below, as -1 is not greater than 0 or a recorded tick.
    std::vector<int> goneAt(chain.size(), -1);
    for (int tick = 1; tick <= 180; ++tick) {
        run(1);
        for (std::size_t i = 0; i < chain.size(); ++i)
            if (!chain[i] && goneAt[i] < 0) goneAt[i] = tick;
    }
    EXPECT_GT(goneAt[0], 0);
    EXPECT_GT(goneAt[1], goneAt[0]) << "each crate goes off at the blast of the one before";
    EXPECT_GT(goneAt[2], goneAt[1]);
    EXPECT_TRUE(shotOnly) << "blasts leave a crate that only shots set off";
    EXPECT_TRUE(beyond);
}

// Which rope a crate hides when it goes off.
struct WireCase {
    const char* name;
    const char* crate;
    bool isWire;
    bool hidden;
};

class CrateWireTest : public ExplosivesScene, public ::testing::WithParamInterface<WireCase> {};

TEST_P(CrateWireTest, HidesItsRopeWhenItGoesOff) {
    const WireCase& c = GetParam();
    Entity& rope = spawn("Prefabs/CrateRope", {0, 2.5f});
    Entity& e = crate(c.crate, {0, 1});
    if (auto* t = e.getComponent<TNT>()) t->wire = rope.handle();
    if (auto* t = e.getComponent<TNT1>()) {
        t->wire = rope.handle();
        t->isWire = c.isWire;
    }
    shoot({-3, 1}, {1, 0});
    EXPECT_EQ(blastsDuring(30), 1);
    EXPECT_EQ(rope.activeSelf(), !c.hidden);
}

INSTANTIATE_TEST_SUITE_P(Ropes, CrateWireTest,
                         ::testing::Values(WireCase{"Crate", "Prefabs/TNT", false, true},
                                           WireCase{"ShotOnlyWithWire", "Prefabs/TNT1", true, true},
                                           WireCase{"ShotOnlyWithoutWire", "Prefabs/TNT1", false, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(CrateWireTest, ACrateHangingFromARopeFallsWhenABulletCutsIt) {
    Entity& rope = spawn("Prefabs/CrateRope", {0, 2.5f});
    Entity& e = crate("Prefabs/TNT", {0, 1}, false);
    part<TNT>(e).wire = rope.handle();
    // The joint sits on the rope and holds the crate, which has gravity here, so it is tied before
    // the first tick or the crate would start to fall.
    part<HingeJoint>(rope).setConnectedBody(e.handle());
    run(60);
    EXPECT_NEAR(e.transform().position().y, 1, 0.05f) << "the rope holds it";
    // Fired level with the rope's own position at 2.5, well above the crate at 1, so that the
    // bullet meets the rope and not the crate.
    shoot({-3, 2.5f}, {1, 0});
    run(30);
    EXPECT_LT(e.transform().position().y, 0.5f);
}

TEST_F(CrateWireTest, ACrateWithoutItsExplosionStaysWhole) {
    for (const char* path : {"Prefabs/TNT", "Prefabs/TNT1", "Prefabs/TNT2"}) {
        Entity& e = crate(path, {0, 0});
        if (auto* t = e.getComponent<TNT>()) t->effectTNT = {};
        if (auto* t = e.getComponent<TNT1>()) t->effectTNT = {};
        if (auto* t = e.getComponent<TNT2>()) t->effectTNT = {};
        shoot({-3, 0}, {1, 0});
        EXPECT_EQ(blastsDuring(30), 0) << path;
        EXPECT_TRUE(e.handle()) << path;
        // The next crate is built at the same spot, so this one is removed first, with a tick in
        // between.
        scene.destroy(e);
        run(1);
    }
}

TEST_F(CrateBlowTest, TheBlowRecorderKeepsTheEnergyOfItsBodyWhenAsked) {
    Entity& box = striker("box", {0, 0}, 1.5f, {2, 0});
    auto& recorder = box.addComponent<MaxCollision>();
    run(1);
    recorder.Kinetic();
    // Mass 1.5 at speed 2 gives 0.5 * 1.5 * 4 = 3.
    EXPECT_FLOAT_EQ(MaxCollision::maxColl, 3);
    Entity& bare = scene.createEntity("Bare");
    auto& none = bare.addComponent<MaxCollision>();
    run(1);
    none.Kinetic();
    // The static maxColl held 3 from the first recorder, so reading 0 shows that this call
    // overwrote it.
    EXPECT_EQ(MaxCollision::maxColl, 0) << "nothing to measure without a body";
}

}  // namespace
}  // namespace carom::test
