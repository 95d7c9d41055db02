/*
 * Presses switches with bullets, blast circles and tagged bodies, and checks what a press sets
 * going: the swap from the Up look to the Down look, the click, the objects shown or hidden, and
 * the crate that blows up. SwitchTest prepares a switch and the striker; the tests wire up the
 * references they need, let the contact happen over some ticks, then read the active flags, the
 * sounds and the number of blasts. Sound checks depend on order, because earlier sounds have to be
 * cleared before the press being tested.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "game/objects/control_tnt.h"
#include "game/objects/control_tnt1.h"
#include "game/objects/control_tnt2.h"
#include "game/objects/control_tnt3.h"
#include "game/objects/destroy_circle_bullet.h"
#include "tests/game/objects/explosives_scene.h"

namespace carom::test {
namespace {

class SwitchTest : public ExplosivesScene {
protected:
    // A switch from its template at the origin, with a click long enough to be heard after the
    // press.
    Entity& switchAt(const std::string& kind) {
        // The component is looked up as CrateSwitch and not by its own kind, so this one helper
        // serves all the ControlTNT variants.
        Entity& sw = spawn("Prefabs/" + kind, {0, 0});
        part<CrateSwitch>(sw).tick = {kHitWall};
        return sw;
    }
    // A light body tagged `tag` striking the switch from the left.
    Entity& pressWith(const std::string& tag) { return striker(tag, {-2, 0}, 0.05f, {6, 0}); }
    // Reads the entity's own flag, so an inactive parent does not change the answer.
    static bool active(const Entity& e) { return e.activeSelf(); }
    // The child must exist, for the result is dereferenced unchecked. It must also be found while
    // inactive, since the tests ask for the look that is switched off.
    static Entity& look(const Entity& sw, const char* name) { return *sw.findChild(name); }
};

// Which tag presses which switch, and through which manager it clicks.
struct PressCase {
    const char* name;
    const char* kind;
    const char* tag;
    bool presses;
    // Matters only where presses is true; in the other rows both sound checks expect silence
    // whichever value stands here.
    bool onSoundManager;
};

class SwitchPressTest : public SwitchTest, public ::testing::WithParamInterface<PressCase> {};

// Every expectation follows from the table row: a press swaps the looks, shows the After entity
// and clicks through exactly one of the two managers, while a wrong tag leaves all of it as it
// was.
TEST_P(SwitchPressTest, OnlyItsOwnTagPressesItAndItClicks) {
    const PressCase& c = GetParam();
    Entity& sw = switchAt(c.kind);
    Entity& after = scene.createEntity("After");
    // Starts hidden, so finding it active later can only come from the press.
    after.setActive(false);
    if (auto* s = sw.getComponent<CrateSwitch>()) s->obAfter = after.handle();
    // Lets these two kinds work as plain switches, since no crate is given to them here.
    if (auto* s = sw.getComponent<ControlTNT>()) s->isTNT = false;
    if (auto* s = sw.getComponent<ControlTNT2>()) s->isTNT = false;
    run(1);
    // The results are dropped on purpose: the calls clear whatever sounded during the first frame,
    // so the checks below hear only the press.
    heardSound();
    heardEffect();
    pressWith(c.tag);
    // Half a second is ample: at speed 6 the striker could cover 3 units, and it starts 2 from the
    // switch's centre.
    run(30);
    EXPECT_EQ(active(look(sw, "Up")), !c.presses);
    EXPECT_EQ(active(look(sw, "Down")), c.presses);
    EXPECT_EQ(active(after), c.presses);
    EXPECT_EQ(heardSound(), c.presses && c.onSoundManager);
    EXPECT_EQ(heardEffect(), c.presses && !c.onSoundManager);
}

// A blast circle presses ControlTNT2 but not ControlTNT1. ControlTNT3 turns the others round,
// taking the enemy and ignoring the bullet.
INSTANTIATE_TEST_SUITE_P(
    Tags, SwitchPressTest,
    ::testing::Values(PressCase{"ShotSwitchBullet", "ControlTNT", "bullet", true, true},
                      PressCase{"ShotSwitchEnemy", "ControlTNT", "enemy", false, true},
                      PressCase{"WaySwitchBullet", "ControlTNT1", "bullet", true, true},
                      PressCase{"WaySwitchCircle", "ControlTNT1", "circle", false, true},
                      PressCase{"BlastSwitchBullet", "ControlTNT2", "bullet", true, false},
                      PressCase{"BlastSwitchCircle", "ControlTNT2", "circle", true, false},
                      PressCase{"BlastSwitchEnemy", "ControlTNT2", "enemy", false, false},
                      PressCase{"EnemySwitchEnemy", "ControlTNT3", "enemy", true, false},
                      PressCase{"EnemySwitchBullet", "ControlTNT3", "bullet", false, false}),
    [](const auto& param) { return std::string(param.param.name); });

// Uses a real shot in place of the tagged striker, and leaves obBefore unset to show that a press
// copes without it.
TEST_F(SwitchTest, WithoutACrateAndWithNothingBeforeItShowsItsPressedLookClicksAndShowsWhatComesAfter) {
    Entity& sw = switchAt("ControlTNT");
    auto& control = part<ControlTNT>(sw);
    control.isTNT = false;
    Entity& after = scene.createEntity("Door");
    after.setActive(false);
    control.obAfter = after.handle();
    run(1);
    shoot({-3, 0}, {1, 0});
    run(20);
    EXPECT_FALSE(active(look(sw, "Up")));
    EXPECT_TRUE(active(look(sw, "Down")));
    EXPECT_TRUE(heardSound());
    EXPECT_TRUE(active(after));
}

// The wall is active when created, so the press alone accounts for its being hidden.
TEST_F(SwitchTest, APressHidesWhatCameBefore) {
    Entity& sw = switchAt("ControlTNT1");
    Entity& before = scene.createEntity("Wall");
    part<ControlTNT1>(sw).obBefore = before.handle();
    shoot({-3, 0}, {1, 0});
    run(20);
    EXPECT_FALSE(active(before));
}

// The first press must cause exactly one blast, remove the crate and hide its rope. The crate is
// held by handle because it is destroyed; the rope is only deactivated, so its reference stays
// usable. The second press finds no crate left and may do no more than click.
TEST_F(SwitchTest, ItSetsOffItsCrateOnceAndLaterPressesOnlyClick) {
    Entity& sw = switchAt("ControlTNT");
    Entity& rope = spawn("Prefabs/CrateRope", {3, 3.5f});
    EntityHandle crate = this->crate("Prefabs/TNT", {3, 2}).handle();
    auto& control = part<ControlTNT>(sw);
    control.TNT = crate;
    control.wire = rope.handle();
    run(1);
    shoot({-3, 0}, {1, 0});
    EXPECT_EQ(blastsDuring(20), 1);
    EXPECT_FALSE(crate);
    EXPECT_FALSE(rope.activeSelf());
    EXPECT_TRUE(heardSound());
    // Lets the first blast run its course, then clears the sound, so the second press is judged on
    // its own.
    blastsDuring(60);
    heardSound();
    shoot({-3, 0}, {1, 0});
    EXPECT_EQ(blastsDuring(60), 0);
    EXPECT_TRUE(heardSound()) << "a second press still clicks";
    EXPECT_TRUE(active(look(sw, "Down")));
}

// The circle's centre is at x = -1.5 and its radius grows from 0 to 1.5, so its edge can reach x =
// 0, the switch's centre. Starting from 0 means the contact comes from the growth and not from the
// placing.
TEST_F(SwitchTest, TheBlastSwitchSetsOffItsCrateAtAGrowingBlastCircle) {
    Entity& sw = switchAt("ControlTNT2");
    EntityHandle crate = this->crate("Prefabs/TNT1", {3, 2}).handle();
    part<ControlTNT2>(sw).TNT = crate;
    // A shot's blast area, as the effect templates make one: a kinematic circle that grows.
    Entity& circle = scene.createEntity("Circle");
    circle.setTag("circle");
    circle.transform().setPosition(Vec2{-1.5f, 0});
    circle.addComponent<Body>().setBodyType(BodyType::Kinematic);
    circle.addComponent<CircleCollider>().setRadius(0);
    circle.addComponent<DestroyCircleBullet>().maxRadius = 1.5f;
    EXPECT_EQ(blastsDuring(30), 1);
    EXPECT_FALSE(crate);
    EXPECT_TRUE(heardEffect());
}

// Bare switches with nothing set: a press must not reach for what is missing.
struct BareCase {
    const char* name;
    const char* tag;
    // Adds the component under test, so each row can also set its flags.
    std::function<void(Entity&)> add;
};

class BareSwitchTest : public SwitchTest, public ::testing::WithParamInterface<BareCase> {};

// The switch is a plain block with no Up or Down child, no crate and no objects to show or hide.
// The striker's tag is one that the kind accepts, so the press is not simply ignored; there must
// be no blast and the switch must survive.
TEST_P(BareSwitchTest, APressWithNothingSetDoesNothing) {
    const BareCase& c = GetParam();
    Entity& sw = block("Switch", "", {0, 0}, {0.9f, 0.5f});
    c.add(sw);
    pressWith(c.tag);
    EXPECT_EQ(blastsDuring(30), 0);
    EXPECT_TRUE(sw.handle());
}

// ControlTNT appears twice, once with isTNT set but no crate and once with the flag left at its
// default, so that both ways through a press meet missing references.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BareSwitchTest,
    ::testing::Values(BareCase{"ShotSwitchForACrate", "bullet",
                               [](Entity& e) { e.addComponent<ControlTNT>().isTNT = true; }},
                      BareCase{"ShotSwitchForAWay", "bullet",
                               [](Entity& e) { e.addComponent<ControlTNT>(); }},
                      BareCase{"WaySwitch", "bullet", [](Entity& e) { e.addComponent<ControlTNT1>(); }},
                      BareCase{"BlastSwitchForACrate", "circle",
                               [](Entity& e) { e.addComponent<ControlTNT2>().isTNT = true; }},
                      BareCase{"EnemySwitch", "enemy", [](Entity& e) { e.addComponent<ControlTNT3>(); }}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace carom::test
