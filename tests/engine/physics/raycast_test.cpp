/*
 * Casts rays through a fixed row of props and checks which collider is reported, and where. Range
 * lays the props along the x axis on different layers, so mask, direction, reach and the trigger
 * flag each decide how far a ray gets. A tick runs before any ray is cast.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_scene.h"

namespace carom::test {
namespace {

constexpr int kWalls = 3;
constexpr int kGlass = 5;

struct Range : PhysicsScene {
    Range() {
        wall("Glass", {2, 0}, {0.2f, 2}).setLayer(kGlass);
        Entity& sensorEntity = wall("Sensor", {4, 0}, {0.2f, 2});
        part<BoxCollider>(sensorEntity).setTrigger(true);
        sensorEntity.setLayer(kWalls);
        wall("Near", {6, 0}, {0.2f, 2}).setLayer(kWalls);
        Entity& crate = body("Crate", {10, 0}, BodyType::Kinematic);
        crate.addComponent<BoxCollider>().setSize({1, 1});
        crate.setLayer(kWalls);
        run(1);
    }
};

TEST(Raycast, StopsAtTheFirstColliderOfTheMaskedLayers) {
    Range s;
    auto hit = s.world().raycast({0, 0}, {1, 0}, 35, layerBit(kWalls));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->entity->name(), "Near");
    EXPECT_FALSE(hit->body);
    // Glass is masked out and Sensor is a trigger, which is skipped by default. Near is centred at
    // 6 and 0.2 wide, so its left face is at 5.9.
    EXPECT_NEAR(hit->distance, 5.9f, 1e-4f);
    EXPECT_NEAR(hit->point.x, 5.9f, 1e-4f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-5f);
}

TEST(Raycast, CasesOfMaskDirectionReachAndTriggers) {
    Range s;
    // A direction of length 3 works like a unit one, a zero direction hits nothing, and a reach of
    // 5 stops short of Near at 5.9.
    struct Case {
        Vec2 origin, direction;
        float distance;
        std::uint32_t mask;
        bool triggers;
        const char* expected;  // nullptr: no hit
    } cases[] = {
        {{0, 0}, {1, 0}, 35, kAllLayers, false, "Glass"},
        {{0, 0}, {3, 0}, 35, layerBit(kWalls), true, "Sensor"},
        {{7, 0}, {1, 0}, 35, layerBit(kWalls), false, "Crate"},
        {{0, 0}, {1, 0}, 5, layerBit(kWalls), false, nullptr},
        {{0, 0}, {-1, 0}, 35, kAllLayers, false, nullptr},
        {{0, 0}, {0, 0}, 35, kAllLayers, false, nullptr},
        {{0, 0}, {1, 0}, 35, layerBit(7), false, nullptr},
        {{2, 0}, {1, 0}, 35, layerBit(kGlass), false, nullptr},  // starts inside the glass
    };
    for (const Case& c : cases) {
        auto hit = s.world().raycast(c.origin, c.direction, c.distance, c.mask, c.triggers);
        if (!c.expected) {
            // The message is built only when the check fails, that is when hit is set and can be
            // read.
            EXPECT_FALSE(hit) << "expected no hit, got " << hit->entity->name();
            continue;
        }
        ASSERT_TRUE(hit) << c.expected;
        EXPECT_EQ(hit->entity->name(), c.expected);
    }
}

TEST(Raycast, ReportsTheBodyOfAChildCollider) {
    PhysicsScene s;
    Entity& enemy = s.body("Enemy", {3, 0}, BodyType::Kinematic);
    // Has no Body of its own, so the hit names this entity but reports its parent's body. The
    // variable hides the part() helper in this test.
    Entity& part = s.scene.createEntity("Part", &enemy);
    part.addComponent<BoxCollider>().setSize({1, 1});
    s.run(1);
    auto hit = s.world().raycast({0, 0}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->entity->name(), "Part");
    EXPECT_EQ(hit->body->name(), "Enemy");
}

}  // namespace
}  // namespace carom::test
