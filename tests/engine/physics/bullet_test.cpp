/*
 * Checks that small, fast bullets meet thin walls and triggers instead of jumping over them, and
 * that a contact handler can turn a bullet round. At 30 units a second a bullet covers 0.5 units a
 * step, more than the thickness of the walls and the enemy. Whether the end of a step happens to
 * fall inside the target depends on the start point, so two tests repeat their run from several
 * starts. Listeners count the events, and each hit must be reported exactly once.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_scene.h"

namespace carom::test {
namespace {

constexpr float kSpeed = 30;

// A bullet as the game makes one: a small circle, no gravity, continuous collision, fired along +x.
Entity& bullet(PhysicsScene& s, float x, bool trigger) {
    Entity& e = s.ball("Bullet", {x, 0}, 0.05f);
    auto& body = part<Body>(e);
    body.setGravityScale(0);
    body.setContinuous(true);
    body.setVelocity({kSpeed, 0});
    part<CircleCollider>(e).setTrigger(trigger);
    return e;
}

// Start points with every phase of the 0.5-unit step against the wall.
const float kStarts[] = {-3.0f, -2.93f, -2.81f, -2.77f, -2.6f, -2.55f};

TEST(Bullets, SolidBulletDoesNotTunnelThroughAThinWall) {
    for (float start : kStarts) {
        PhysicsScene s;
        // The wall reaches from x -0.1 to 0.1. From -2.81 the steps would end at -0.31 and then
        // 0.19, where the bullet's rear edge at 0.14 is already past the wall, so end positions
        // alone would miss the hit.
        Entity& wallEntity = s.wall("Wall", {0, 0}, {0.2f, 4});
        Listener& onWall = s.listen(wallEntity);
        Entity& shot = bullet(s, start, false);
        s.run(30);
        EXPECT_EQ(onWall.count("contact begin", "Bullet"), 1) << "from " << start;
        EXPECT_LT(shot.transform().position().x, 0.0f) << "from " << start;
    }
}

TEST(Bullets, TriggerBulletDoesNotSkipAThinEnemyTrigger) {
    for (float start : kStarts) {
        PhysicsScene s;
        Entity& enemy = s.body("Enemy", {0, 0}, BodyType::Kinematic);
        auto& box = enemy.addComponent<BoxCollider>();
        box.setSize({0.1f, 2});
        box.setTrigger(true);
        Listener& onEnemy = s.listen(enemy);
        Entity& shot = bullet(s, start, true);
        Listener& onShot = s.listen(shot);
        s.run(30);
        EXPECT_EQ(onEnemy.count("overlap begin", "Bullet"), 1) << "from " << start;
        EXPECT_EQ(onShot.count("overlap begin", "Enemy"), 1) << "from " << start;
        EXPECT_EQ(onShot.count("overlap end", "Enemy"), 1) << "from " << start;
        EXPECT_GT(shot.transform().position().x, 5.0f);  // it flew on through
    }
}

TEST(Bullets, TriggerBulletDoesNotSkipASolidWallEither) {
    PhysicsScene s;
    Entity& wallEntity = s.wall("Wall", {0, 0}, {0.05f, 4});
    Listener& onWall = s.listen(wallEntity);
    // From -2.77 the steps end at -0.27 and then 0.23, on either side of a wall that reaches only
    // from -0.025 to 0.025.
    bullet(s, -2.77f, true);
    s.run(30);
    EXPECT_EQ(onWall.count("overlap begin", "Bullet"), 1);
}

// Mirrors its direction about each contact's normal and keeps full speed, as the game's bullet does.
class Ricochet : public Component {
public:
    // Works from its own direction and not from the body's velocity, so the speed it sets is
    // exactly kSpeed whatever the collision did to the body. Anyone who sets a different starting
    // velocity must set direction to match.
    void onContactBegin(const Contact& c) override {
        direction = reflect(direction, c.normal).normalized();
        part<Body>(entity()).setVelocity(direction * kSpeed);
        ++hits;
    }
    Vec2 direction{1, 0};
    int hits = 0;
};

TEST(Bullets, HeadOnReflectionSendsTheBulletStraightBack) {
    PhysicsScene s;
    s.wall("Wall", {0, 0}, {0.2f, 4});
    Entity& shot = bullet(s, -3, false);
    auto& ricochet = shot.addComponent<Ricochet>();
    s.run(20);
    ASSERT_EQ(ricochet.hits, 1);
    EXPECT_NEAR(ricochet.direction.x, -1.0f, 1e-5f);
    EXPECT_NEAR(ricochet.direction.y, 0.0f, 1e-5f);
    const Vec2 v = part<Body>(shot).velocity();
    EXPECT_NEAR(v.x, -kSpeed, 1e-3f);
    EXPECT_NEAR(shot.transform().position().y, 0.0f, 1e-4f);
    // The bullet needs about 6 of the 20 steps to reach the wall. The rest, at 0.5 units each,
    // take it back well beyond its start at -3.
    EXPECT_LT(shot.transform().position().x, -3.0f);
}

TEST(Bullets, SlantedHitMirrorsAboutTheWall) {
    PhysicsScene s;
    // The wall is 8 tall because the bullet climbs as far as it travels along x. It meets the wall
    // at a height of about 2.85, above the top of a wall only 4 tall.
    s.wall("Wall", {0, 0}, {0.2f, 8});
    Entity& shot = bullet(s, -3, false);
    auto& ricochet = shot.addComponent<Ricochet>();
    ricochet.direction = Vec2{1, 1}.normalized();
    part<Body>(shot).setVelocity(ricochet.direction * kSpeed);
    s.run(20);
    ASSERT_EQ(ricochet.hits, 1);
    EXPECT_NEAR(ricochet.direction.x, -0.70710678f, 1e-4f);
    EXPECT_NEAR(ricochet.direction.y, 0.70710678f, 1e-4f);
}

}  // namespace
}  // namespace carom::test
