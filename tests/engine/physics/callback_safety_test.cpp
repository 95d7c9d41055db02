#include <gtest/gtest.h>

#include "tests/engine/physics/physics_scene.h"

namespace carom::test {
namespace {

// Removes itself and the other side, and makes a new falling body, straight from the handlers.
class Vandal : public Component {
public:
    void onContactBegin(const Contact& c) override {
        scene().destroy(entity());
        scene().destroy(c.other);
        spawn();
    }
    void onOverlapBegin(const Overlap&) override {
        part<Body>(entity()).setBodyType(BodyType::Kinematic);
        part<CircleCollider>(entity()).setRadius(1);
        spawn();
    }
    void spawn() {
        Entity& e = scene().createEntity("Spawned");
        e.transform().setPosition(transform().position());
        e.addComponent<Body>();
        e.addComponent<CircleCollider>().setRadius(0.2f);
        ++*spawned;
    }
    int* spawned = nullptr;
};

TEST(CallbackSafety, HandlersMayRemoveAndCreateBodiesWithoutUpsettingBox2D) {
    PhysicsScene s;
    s.wall("Floor", {0, 0}, {20, 1});
    Entity& zone = s.wall("Zone", {3, 2}, {1, 1});
    part<BoxCollider>(zone).setTrigger(true);
    int spawned = 0;
    for (int i = 0; i < 4; ++i) {
        Entity& a = s.ball("A", {static_cast<float>(i), 3}, 0.25f);
        a.addComponent<Vandal>().spawned = &spawned;
        s.ball("B", {static_cast<float>(i), 1}, 0.25f);
    }
    s.run(120);
    EXPECT_EQ(spawned, 5);  // one per landing (each A lands on its B), one in the zone
}

// Counts every event its entity hears into `heard` (which outlives the entity); with `quit`, removes
// its entity at the first contact.
class Quitter : public Component {
public:
    void onContactBegin(const Contact&) override {
        ++*heard;
        if (quit) scene().destroy(entity());
    }
    void onContactEnd(const Contact&) override { ++*heard; }
    void onOverlapBegin(const Overlap&) override { ++*heard; }
    void onOverlapEnd(const Overlap&) override { ++*heard; }
    int* heard = nullptr;
    bool quit = false;
};

TEST(CallbackSafety, EntityRemovedInAHandlerHearsNoMoreAndTheOtherSideGetsItsEnd) {
    PhysicsScene s;
    Entity& floor = s.wall("Floor", {0, 0}, {20, 1});
    Listener& onFloor = s.listen(floor);
    Entity& zone = s.wall("Zone", {0, 0.75f}, {2, 1});  // the ball falls into this trigger, then lands
    part<BoxCollider>(zone).setTrigger(true);
    Listener& onZone = s.listen(zone);
    Entity& ball = s.ball("Ball", {0, 3}, 0.25f);
    int quitterHeard = 0, laterHeard = 0;
    auto& quitter = ball.addComponent<Quitter>();
    quitter.heard = &quitterHeard;
    quitter.quit = true;
    ball.addComponent<Quitter>().heard = &laterHeard;  // after the quitter on the same entity
    s.run(60);
    EXPECT_EQ(quitterHeard, 2);  // the overlap begin, then the contact begin that removed it
    EXPECT_EQ(laterHeard, 1);    // only the overlap begin
    EXPECT_EQ(onFloor.count("contact begin", "Ball"), 1);
    ASSERT_EQ(onFloor.count("contact end"), 1);
    EXPECT_EQ(onFloor.seen.back().other, "Ball");  // still readable: delivered as it was removed
    EXPECT_EQ(onZone.count("overlap begin", "Ball"), 1);
    EXPECT_EQ(onZone.count("overlap end", "Ball"), 1);
}

}  // namespace
}  // namespace carom::test
