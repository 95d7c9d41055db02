/*
 * Steps a scene tick by tick and checks where moving props stand after a known time: boxes that
 * turn or travel, a flap and a hanging stone that answer to shots, and items and lifts that change
 * an object's parent. MoversTest supplies the bullets and plain boxes, and the parameterized
 * fixtures build on it. The tests set up their props, advance the scene with run, then read
 * transforms, parents or the tween count. Bullets are kept as handles, since one may be gone by
 * the time it is looked at.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tween_system.h"
#include "game/objects/box_fly.h"
#include "game/objects/box_move.h"
#include "game/objects/box_move1.h"
#include "game/objects/box_rotation.h"
#include "game/objects/box_wire.h"
#include "game/objects/button_control.h"
#include "game/objects/elevator.h"
#include "game/objects/parent_item.h"
#include "game/player/bullet_human.h"
#include "tests/game/objects/effect_scene.h"

namespace carom::test {
namespace {

// Turns seconds into the tick counts that run takes, so 2 * kTicksPerSecond is a two-second leg.
constexpr int kTicksPerSecond = 60;

class MoversTest : public EffectScene {
protected:
    // A player's bullet from `from` along `dir` (unit length).
    EntityHandle fire(Vec2 from, Vec2 dir) {
        Entity& bullet = spawn("Prefabs/BulletHuman", from);
        part<BulletHuman>(bullet).Shoot(dir);
        return bullet.handle();
    }

    // A kinematic body with a 1 x 1 box, the way the moving props' templates build one.
    Entity& kinematicBox(const std::string& name, Vec2 at, const std::string& tag = "wall") {
        Entity& e = scene.createEntity(name);
        e.setTag(tag);
        e.transform().setPosition(at);
        e.addComponent<Body>().setBodyType(BodyType::Kinematic);
        e.addComponent<BoxCollider>().setSize({1, 1});
        return e;
    }

    // A dynamic 0.5 x 0.5 box with a tag, dropped from `at`.
    Entity& dropped(const std::string& name, const std::string& tag, Vec2 at) {
        // Reuses the kinematic builder and then overrides the body type and the box size, so a
        // change to kinematicBox reaches the dropped bodies too.
        Entity& e = kinematicBox(name, at, tag);
        part<Body>(e).setBodyType(BodyType::Dynamic);
        part<BoxCollider>(e).setSize({0.5f, 0.5f});
        return e;
    }

    // A bullet that is gone reads as x = 0. Checks against -3 and 3 therefore fail for a lost
    // bullet instead of passing by accident.
    static float xOf(EntityHandle e) { return e ? e->transform().position().x : 0.0f; }
};

// The angle adds up without wrapping: 60 ticks give -90, 30 more lie between -90 and -180, and the
// last 150 bring the total to 240 ticks, which reads -360 and not 0. The expected numbers rest on
// the template's time being 1, hence the assertion first.
TEST_F(MoversTest, ARotatingBoxTurnsAQuarterClockwiseEachTimeItsTimeRunsOut) {
    Entity& box = spawn("Prefabs/RotatingBox", {0, 0});
    ASSERT_EQ(part<BoxRotation>(box).time, 1.0f);
    run(1);  // the first frame
    run(kTicksPerSecond);
    EXPECT_NEAR(box.transform().rotation(), -90.0f, 1e-3f);
    run(kTicksPerSecond / 2);
    const float halfway = box.transform().rotation();
    EXPECT_LT(halfway, -90.0f);
    EXPECT_GT(halfway, -180.0f);
    run(kTicksPerSecond / 2 + 2 * kTicksPerSecond);
    EXPECT_NEAR(box.transform().rotation(), -360.0f, 1e-3f);  // a full turn after 4 s
}

// With time at 0.5 the 60 ticks hold two quarters, so a box set to 30 ends at 30 - 180 = -150.
// Snapping to multiples of 90 would miss that value. Angle and time are both set before the first
// frame runs.
TEST_F(MoversTest, ARotatingBoxStartsEachQuarterFromItsOwnAngle) {
    Entity& box = spawn("Prefabs/RotatingBox", {0, 0});
    box.transform().setRotation(30);
    part<BoxRotation>(box).time = 0.5f;
    run(1 + kTicksPerSecond);
    EXPECT_NEAR(box.transform().rotation(), 30.0f - 180.0f, 1e-3f);
}

struct TravelCase {
    const char* name;
    const char* path;
    bool vertical;
    // Ticks for one way only; a round trip takes twice as many.
    int legTicks;
    Vec2 farEnd;  // relative to the template's place
};

class TravelTest : public MoversTest, public ::testing::WithParamInterface<TravelCase> {};

// Even legs end at the far end and odd legs back at the start. The halfway check only asks that
// the box is strictly between the two ends, so it serves both directions and does not depend on
// the easing.
TEST_P(TravelTest, AMovingBoxGoesToItsFarEndAndBackForEver) {
    const TravelCase& c = GetParam();
    const Vec2 start{-1, -2};
    Entity& root = spawn(c.path, start);
    Entity& box = *root.findChild("Box");
    // These two pick the axis of travel and the one at right angles to it, so the same checks
    // serve vertical and sideways boxes.
    auto along = [&](Vec2 p) { return c.vertical ? p.y : p.x; };
    auto across = [&](Vec2 p) { return c.vertical ? p.x : p.y; };
    run(1);
    for (int leg = 0; leg < 4; ++leg) {
        run(c.legTicks / 2);
        const float mid = along(box.transform().position().xy());
        EXPECT_GT(mid, along(start) + 0.01f) << c.path << " leg " << leg;
        EXPECT_LT(mid, along(start + c.farEnd) - 0.01f) << c.path << " leg " << leg;
        // Runs what is left of the leg and not a second half, so an odd legTicks would still add
        // up to a whole leg.
        run(c.legTicks - c.legTicks / 2);
        const Vec2 at = box.transform().position().xy();
        const Vec2 expected = leg % 2 == 0 ? start + c.farEnd : start;
        EXPECT_NEAR(along(at), along(expected), 1e-4f) << c.path << " leg " << leg;
        // Compared exactly, because the box must not drift at all on the axis it does not travel.
        EXPECT_EQ(across(at), across(start)) << c.path;
    }
}

// From the start at (-1, -2), UpAndDown must reach (-1, 1) after 120 ticks and Sideways (2, -2)
// after 180.
INSTANTIATE_TEST_SUITE_P(
    Templates, TravelTest,
    ::testing::Values(TravelCase{"UpAndDown", "Prefabs/MovingBox", true, 2 * kTicksPerSecond, {0, 3}},
                      TravelCase{"Sideways", "Prefabs/SlidingBox", false, 3 * kTicksPerSecond, {3, 0}}),
    [](const auto& param) { return std::string(param.param.name); });

// The collider has to travel with the box. Both bullets start at x = -3: the one at y = 1 must end
// left of its start, the one at y = -2 must get past x = 3.
TEST_F(MoversTest, BulletsGlanceOffAMovingBoxWhereItHasMovedTo) {
    Entity& root = spawn("Prefabs/MovingBox", {0, -2});
    run(1 + 2 * kTicksPerSecond);  // up at its far end, y = 1
    ASSERT_NEAR(root.findChild("Box")->transform().position().y, 1.0f, 1e-4f);
    EntityHandle atNewPlace = fire({-3, 1}, {1, 0});
    EntityHandle atOldPlace = fire({-3, -2}, {1, 0});
    run(20);
    EXPECT_LT(xOf(atNewPlace), -3.0f);  // back the way it came
    EXPECT_GT(xOf(atOldPlace), 3.0f);   // straight on through where the box stood
}

// The flap's swing is sampled in steps: untouched for 30 ticks, strictly between 0 and 140 six
// ticks after the bullet has had time to arrive, and at 140 after six more. An empty tween system
// then shows that nothing is left to turn it further.
TEST_F(MoversTest, AHingedBoxSwingsOpenWhenShotAndStaysOpen) {
    Entity& root = spawn("Prefabs/HingedBox", {0, 0});
    Entity& flap = *root.findChild("Flap");
    run(30);
    EXPECT_EQ(flap.transform().localRotation(), 0.0f);  // nothing moves it but a bullet
    fire({-1.2f, -2}, {0, 1});
    run(4);  // the bullet reaches the flap
    run(6);
    const float swinging = flap.transform().localRotation();
    EXPECT_GT(swinging, 0.0f);
    EXPECT_LT(swinging, 140.0f);
    run(6);
    EXPECT_NEAR(flap.transform().localRotation(), 140.0f, 1e-3f);
    EXPECT_EQ(scene.system<TweenSystem>().count(), 0u);
    // Where the closed flap lay is open now: a bullet falls straight through.
    EntityHandle through = fire({-1.5f, 2}, {0, -1});
    run(60 * 2);
    EXPECT_NEAR(flap.transform().localRotation(), 140.0f, 1e-3f);
    // Passes when the bullet is gone as well; it fails only for one that still exists above y =
    // -1, held up where the flap used to be.
    EXPECT_FALSE(through && through->transform().position().y > -1.0f);
}

// The stone hangs from the wire's joint. Shooting the wire cuts it; shooting the stone snaps it.
struct WireCase {
    const char* name;
    Vec2 aimAt;  // relative to the template's place
};

class WireTest : public MoversTest, public ::testing::WithParamInterface<WireCase> {};

// The hook is at y = 4, so the stone hangs near 4 - 2.34 = 1.66. The shot flies level at the
// height of the chosen target, and within 45 ticks the stone must have dropped more than 2 units
// below where it hung.
TEST_P(WireTest, ABulletCutsTheWireAndTheStoneFalls) {
    const Vec2 hook{0, 4};
    Entity& root = spawn("Prefabs/HangingStone", hook);
    Entity& stone = *root.findChild("Stone");
    // Gives the stone time to settle on its joint before its height is taken as the reference.
    run(60);
    const float hanging = stone.transform().position().y;
    EXPECT_NEAR(hanging, hook.y - 2.34f, 0.1f);  // held up by the wire
    const Vec2 target = hook + GetParam().aimAt;
    fire({-3, target.y}, {1, 0});
    run(45);
    Entity* wire = root.findChild("Wire");
    // Accepts either outcome for the wire: removed from the root or merely inactive.
    EXPECT_FALSE(wire && wire->activeInHierarchy());
    EXPECT_LT(stone.transform().position().y, hanging - 2.0f);
}

// The aims put the shot at y = 3, on the wire, and at y = 1.66, on the stone.
INSTANTIATE_TEST_SUITE_P(Shots, WireTest,
                         ::testing::Values(WireCase{"TheWire", {0, -1}}, WireCase{"TheStone", {0, -2.34f}}),
                         [](const auto& param) { return std::string(param.param.name); });

// The holder stands at (5, 5) so that a reparenting that kept the local position would throw the
// item to x = 5. Staying near 0 shows that the world position is kept; the 0.2 leaves room for the
// bullet's push. Gravity is off so that nothing else moves the item.
TEST_F(MoversTest, AShotItemMovesUnderItsNewParentWhereItStands) {
    Entity& holder = scene.createEntity("Holder");
    holder.transform().setPosition({5, 5});
    Entity& item = kinematicBox("Item", {0, 0}, "item");
    part<Body>(item).setBodyType(BodyType::Dynamic);
    part<Body>(item).setGravityScale(0);
    item.addComponent<ParentItem>().ob = holder.handle();
    run(10);
    EXPECT_EQ(item.parent(), nullptr);
    fire({-3, 0}, {1, 0});
    run(8);
    EXPECT_EQ(item.parent(), &holder);
    EXPECT_NEAR(item.transform().position().x, 0.0f, 0.2f);
}

// The crate shows that landing on the deck changes the parent. The shot touches the same deck but
// already belongs to the Bullets entity, and must still belong to it afterwards.
TEST_F(MoversTest, ALiftCarriesWhatLandsOnItButShotsStayWithTheOtherShots) {
    Entity& lift = spawn("Prefabs/Lift", {0, 0});
    Entity& deck = *lift.findChild("Deck");
    Entity& shots = scene.createEntity("Bullets");
    Entity& crate = dropped("Crate", "box", {-0.5f, 1});
    run(40);
    EXPECT_EQ(crate.parent(), &deck);
    EntityHandle shot = fire({0.3f, -2}, {0, 1});
    shot->setParent(&shots, true);
    run(3);
    // Asserted before the parent check, so that a shot which never met the deck cannot pass for
    // one that kept its parent.
    ASSERT_TRUE(log.contains("tess"));
    run(10);
    ASSERT_TRUE(shot);
    EXPECT_LT(shot->transform().position().y, -1.0f);  // it glanced off the deck
    EXPECT_EQ(shot->parent(), &shots);
}

// A prop whose data leaves out what it refers to does nothing, whatever strikes it.
TEST_F(MoversTest, APropWithAMissingReferenceDoesNothing) {
    // The components below are added with their references left unset. Each prop is then given a
    // reason to act: time for the movers, shots for the item and the hung box, and falling bodies
    // for the deck and the button.
    Entity& move = kinematicBox("Move", {-2, 0});
    move.addComponent<BoxMove>().isVertical = true;
    Entity& move1 = kinematicBox("Move1", {2, 0});
    move1.addComponent<BoxMove1>();
    Entity& item = kinematicBox("Item", {0, 2}, "item");
    item.addComponent<ParentItem>();
    Entity& hung = kinematicBox("Hung", {0, -2}, "stone");
    hung.addComponent<BoxWire>();
    // A lift's deck with its stop zone, and a pressure button, that drive no one.
    Entity& deck = kinematicBox("Deck", {-3, -4});
    deck.addComponent<Elevator>();
    trigger("Stop", "", {-3, -3.4f}, {1, 0.5f}).setParent(&deck, true);
    Entity& button = trigger("Button", "", {3, -4}, {1, 1});
    button.addComponent<ButtonControl>();
    block("Floor", "bg", {0, -5}, {10, 1});
    Entity& rider = dropped("Rider", "player", {-3, -2.5f});
    // Crate and walker are half a unit wide and centred at x = 2.8 and 3.4, so they come down side
    // by side on the button, which spans 2.5 to 3.5.
    dropped("Crate", "box", {2.8f, -2.5f});
    Entity& walker = dropped("Walker", "player", {3.4f, -2.5f});
    run(1);
    // The tween count is read after the first frame, when a mover with a target would have started
    // its travel.
    EXPECT_EQ(scene.system<TweenSystem>().count(), 0u);
    // One bullet flies at the item's height, y = 2, and the other at the hung box's, y = -2.
    fire({-4, 2}, {1, 0});
    fire({-4, -2}, {1, 0});
    run(3 * kTicksPerSecond);
    EXPECT_EQ(move.transform().position(), (Vec3{-2, 0, 0}));
    EXPECT_EQ(move1.transform().position(), (Vec3{2, 0, 0}));
    EXPECT_EQ(item.parent(), nullptr);
    EXPECT_TRUE(hung.activeInHierarchy());
    EXPECT_EQ(rider.parent(), &deck);  // it still rides; leaving, it would stay where it is
    EXPECT_TRUE(part<ButtonControl>(button).isBox);
    EXPECT_NEAR(button.transform().localScale().y, 0.15f, 1e-6f);  // the walker stands on it
    // Removing the walker must let the button rise from 0.15 to 0.26, although the crate was
    // counted as present just before.
    scene.destroy(walker);
    run(1);
    EXPECT_NEAR(button.transform().localScale().y, 0.26f, 1e-6f);
}

}  // namespace
}  // namespace carom::test
