/*
 * Checks when trigger overlaps begin and end, and which side is told what. Each test places a
 * trigger and other colliders in a PhysicsScene, attaches listeners, ticks the scene and counts
 * the events they recorded. Changes made between ticks, such as moving, disabling or simulating a
 * body, show up as events only after the next run(). Listener counts are totals since the listener
 * was added, so later expectations include earlier events.
 */
#include <gtest/gtest.h>

#include "engine/tween/tween_system.h"
#include "tests/engine/physics/physics_scene.h"

namespace carom::test {
namespace {

// A muzzle sensor: a small trigger circle on a body of the given type, with no gravity.
Entity& sensor(PhysicsScene& s, Vec2 at, BodyType type) {
    Entity& e = s.ball("Muzzle", at, 0.1f, type);
    part<CircleCollider>(e).setTrigger(true);
    // Keeps a dynamic sensor where it was placed, so that it leaves an overlap only when a test
    // moves it.
    part<Body>(e).setGravityScale(0);
    return e;
}

// One parameter of the suite; name serves both as the test name suffix and as the printed value.
struct BodyCase {
    const char* name;
    BodyType type;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in messages instead of
// the raw bytes of the struct.
void PrintTo(const BodyCase& c, std::ostream* os) { *os << c.name; }

class TriggerInWall : public ::testing::TestWithParam<BodyCase> {};

TEST_P(TriggerInWall, BeginsInsideAStaticWallAndEndsWhenItLeaves) {
    PhysicsScene s;
    Entity& wallEntity = s.wall("Wall", {0, 0}, {1, 4});
    Listener& onWall = s.listen(wallEntity);
    // The wall spans x -0.5 to 0.5 and y -2 to 2, so the circle of radius 0.1 starts wholly inside
    // and never crosses an edge on the way in.
    Entity& muzzle = sensor(s, {0, 1}, GetParam().type);
    Listener& onMuzzle = s.listen(muzzle);
    s.run(1);
    EXPECT_EQ(onMuzzle.count("overlap begin", "Wall"), 1);
    EXPECT_EQ(onWall.count("overlap begin", "Muzzle"), 1);
    EXPECT_EQ(onWall.first("overlap begin").otherCollider, "Muzzle");  // Overlap::otherBody
    s.run(10);
    // Staying inside for ten more ticks must not report the begin again.
    EXPECT_EQ(onMuzzle.count("overlap begin"), 1);
    // Puts the circle 2.5 to the right of the wall's face at x = 0.5, well clear of it in one
    // step.
    muzzle.transform().setPosition({3, 1});
    s.run(1);
    EXPECT_EQ(onMuzzle.count("overlap end", "Wall"), 1);
    EXPECT_EQ(onWall.count("overlap end", "Muzzle"), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryBodyType, TriggerInWall,
                         ::testing::Values(BodyCase{"Kinematic", BodyType::Kinematic},
                                           BodyCase{"Static", BodyType::Static},
                                           BodyCase{"Dynamic", BodyType::Dynamic}),
                         [](const ::testing::TestParamInfo<BodyCase>& p) { return std::string(p.param.name); });

TEST(Overlaps, DisablingAndEnablingATriggerInsideABodyEndsAndBeginsAgain) {
    PhysicsScene s;
    Entity& enemy = s.body("Enemy", {0, 0}, BodyType::Kinematic);
    enemy.addComponent<BoxCollider>().setSize({1, 2});
    Listener& onEnemy = s.listen(enemy);
    Entity& beam = sensor(s, {0, 0.5f}, BodyType::Kinematic);
    Listener& onBeam = s.listen(beam);
    auto& circle = part<CircleCollider>(beam);
    s.run(2);
    ASSERT_EQ(onBeam.count("overlap begin", "Enemy"), 1);

    circle.setEnabled(false);
    s.run(3);
    // Switching the collider off ends the overlap for both sides, although nothing moved.
    EXPECT_EQ(onEnemy.count("overlap end", "Muzzle"), 1);
    EXPECT_EQ(onBeam.count("overlap end"), 1);
    circle.setEnabled(true);
    s.run(1);
    EXPECT_EQ(onBeam.count("overlap begin", "Enemy"), 2);
    EXPECT_EQ(onEnemy.count("overlap begin", "Muzzle"), 2);

    // Off and on again within one tick still counts as leaving and coming back.
    circle.setEnabled(false);
    circle.setEnabled(true);
    s.run(1);
    // One end from the first switching off plus one from this tick; the begins are the initial one
    // and one for each switching on.
    EXPECT_EQ(onBeam.count("overlap end"), 2);
    EXPECT_EQ(onBeam.count("overlap begin"), 3);
}

TEST(Overlaps, TwoTriggersOverlapAndAStaticPairWithoutBodiesDoesNot) {
    PhysicsScene s;
    Entity& a = sensor(s, {0, 0}, BodyType::Kinematic);
    // Zone, Rock and the sensor all share the origin, so only the trigger flags and the bodies
    // decide which pairs are reported.
    Entity& b = s.wall("Zone", {0, 0}, {1, 1});
    part<BoxCollider>(b).setTrigger(true);
    s.wall("Rock", {0, 0}, {1, 1});
    Listener& onA = s.listen(a);
    Listener& onZone = s.listen(b);
    s.run(2);
    EXPECT_EQ(onA.count("overlap begin", "Zone"), 1);
    EXPECT_EQ(onA.count("overlap begin", "Rock"), 1);
    EXPECT_EQ(onZone.count("overlap begin", "Muzzle"), 1);
    EXPECT_EQ(onZone.count("overlap begin", "Rock"), 0);  // neither side has a Body
}

// A deck with a solid top and a trigger zone of its own: the deck tells an overlap in its own zone
// from a visitor's trigger lying on its solid top.
TEST(Overlaps, EachSideKnowsWhetherItsOwnColliderIsTheTrigger) {
    PhysicsScene s;
    Entity& deck = s.body("Deck", {0, 0}, BodyType::Kinematic);
    deck.addComponent<BoxCollider>().setSize({2, 0.2f});
    // The child has no Body of its own, so overlaps of its trigger are reported to the listener on
    // Deck.
    Entity& zone = s.scene.createEntity("Zone", &deck);
    zone.transform().setLocalPosition({3, 0, 0});
    zone.addComponent<BoxCollider>().setTrigger(true);
    Listener& onDeck = s.listen(deck);
    Entity& visitor = sensor(s, {0, 0}, BodyType::Dynamic);
    Listener& onVisitor = s.listen(visitor);
    s.run(1);
    ASSERT_EQ(onDeck.count("overlap begin", "Muzzle"), 1);
    // Here the deck's solid box meets the visitor's trigger, so the same overlap carries opposite
    // flags on its two sides.
    EXPECT_FALSE(onDeck.first("overlap begin").ownTrigger);
    EXPECT_TRUE(onVisitor.first("overlap begin").ownTrigger);
    visitor.transform().setPosition({3, 0});
    s.run(1);
    ASSERT_EQ(onDeck.count("overlap begin", "Muzzle"), 2);
    // first() would return the earlier begin, so the newest record is read instead. It has to be
    // the second begin, because the end recorded by the same tick has the flag false.
    EXPECT_TRUE(onDeck.seen.back().ownTrigger);
    EXPECT_FALSE(onDeck.first("overlap end").ownTrigger);  // the end of the first overlap keeps its side
}

TEST(Overlaps, ABodyThatIsNotSimulatedHasNoOverlaps) {
    PhysicsScene s;
    Entity& zone = s.wall("Zone", {0, 0}, {2, 2});
    part<BoxCollider>(zone).setTrigger(true);
    Listener& onZone = s.listen(zone);
    Entity& gun = s.ball("Gun", {0, 0}, 0.2f);
    auto& body = part<Body>(gun);
    // Set before the first tick, so the ball never takes part in the simulation until it is
    // switched on below.
    body.setSimulated(false);
    s.run(30);
    EXPECT_EQ(onZone.count("overlap begin"), 0);
    // Compared exactly: gravity must not have moved the ball at all in 30 ticks.
    EXPECT_EQ(gun.transform().position().y, 0.0f);
    body.setSimulated(true);
    s.run(1);
    EXPECT_EQ(onZone.count("overlap begin", "Gun"), 1);
    // One tick of falling is enough to lower it, while it is still deep inside the 2 by 2 zone.
    EXPECT_LT(gun.transform().position().y, 0.0f);
}

TEST(Overlaps, GrowingBlastBeginsWithWhatItReachesOnceEach) {
    PhysicsScene s;
    Entity& blast = s.ball("Blast", {0, 0}, 0, BodyType::Kinematic);
    auto& circle = part<CircleCollider>(blast);
    circle.setTrigger(true);
    // As a blast does: a tween grows its circle from 0 to 3 over 0.35 s.
    s.scene.system<TweenSystem>().floatTo(
        blast, &circle, [&circle] { return circle.radius(); }, [&circle](float r) { circle.setRadius(r); }, 3.0f,
        0.35f);
    Listener& onBlast = s.listen(blast);
    std::vector<Listener*> near;
    // The near faces stand at x = 0.9, 1.9 and 2.7, all within the final radius of 3.
    for (float x : {1.0f, 2.0f, 2.8f}) {
        Entity& target = s.body("Target", {x, 0}, BodyType::Static);
        target.addComponent<BoxCollider>().setSize({0.2f, 0.2f});
        near.push_back(&s.listen(target));
    }
    // Its near face is at x = 3.9, which leaves 0.9 between it and the fully grown circle.
    Entity& far = s.body("Far", {4, 0}, BodyType::Static);
    far.addComponent<BoxCollider>().setSize({0.2f, 0.2f});
    Listener& onFar = s.listen(far);
    s.run(60);
    std::uint64_t last = 0;
    for (Listener* l : near) {
        ASSERT_EQ(l->count("overlap begin", "Blast"), 1);
        EXPECT_EQ(l->count("overlap end"), 0);
        // Strictly greater, so no two targets may begin in the same tick, and the first may not
        // begin at tick 0.
        EXPECT_GT(l->first("overlap begin").tick, last);  // the nearer, the sooner
        last = l->first("overlap begin").tick;
    }
    // At 60 ticks a second the tween takes 21 ticks, which leaves one to spare.
    EXPECT_LE(last, 22u);  // reached by 0.35 s
    EXPECT_EQ(onFar.seen.size(), 0u);
    EXPECT_EQ(onBlast.count("overlap begin"), 3);
}

}  // namespace
}  // namespace carom::test
