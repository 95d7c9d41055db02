/*
 * Places blocks in front of enemy sight beams and checks how far each beam stretches. The scene
 * tests share one path: build the beam, run some ticks, then read the length from the local scale
 * of its entity, x for LaserMask and y for ColliderLaser. A beam that meets nothing is 25 long, so
 * an expected 25 means a miss. The last test needs no scene and checks how a bad mask in a prefab
 * is reported.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/enemies/collider_laser.h"
#include "game/enemies/enemies_registry.h"
#include "game/enemies/laser_mask.h"
#include "tests/engine/assets/temp_assets.h"
#include "tests/game/enemies/enemy_scene.h"

namespace carom::test {
namespace {

// A wall `distance` units from the sight along its beam, on `layer`; the beam stops only at the
// layers it is told to.
struct Beam {
    const char* name;
    bool right;
    float distance;
    const char* layer;
    float length;
};

// gtest finds this overload by argument type and prints the name on a failure instead of the raw
// bytes of the struct.
void PrintTo(const Beam& c, std::ostream* os) { *os << c.name; }

class BeamLengthTest : public EnemyScene, public ::testing::WithParamInterface<Beam> {};

TEST_P(BeamLengthTest, ReachesTheFirstObstacleOr25) {
    const Beam& beam = GetParam();
    ParentEnemy& e = enemy({0, 0}, beam.right);
    run(1);
    Entity& sight = *e.laserMask.get();
    const Vec2 from = sight.transform().position().xy();
    // With `right` true the wall goes on the negative x side of the sight, otherwise on the
    // positive side.
    const float away = beam.right ? -1.0f : 1.0f;
    // The block is 1 wide, so its centre lies half a unit past the asked distance: for 4 the
    // centre is 4.5 away and the near face exactly 4.
    Entity& wall = block("Wall", "wall", {from.x + away * (beam.distance + 0.5f), from.y}, {1, 4});
    wall.setLayer(scene.layers().nameToLayer(beam.layer));
    run(2);
    EXPECT_NEAR(sight.transform().localScale().x, beam.length, 1e-3);
    EXPECT_EQ(sight.transform().localScale().z, 1);
}

// A wall at 30 gives 30 but one at 36 gives 25, so 25 is the length of a miss and not the reach of
// the search, which ends between the two.
INSTANTIATE_TEST_SUITE_P(Walls, BeamLengthTest,
                         ::testing::Values(Beam{"WallAt30", true, 30, "Wall", 30},
                                           Beam{"MirroredWallAt30", false, 30, "Wall", 30},
                                           Beam{"BoxAt4", true, 4, "Box", 4},
                                           Beam{"WallAt36", true, 36, "Wall", 25},
                                           Beam{"UnseenLayerAt4", false, 4, "Effect", 25}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(LaserMaskAlone, WithNoEnemyItLooksAlongItsOwnAngle) {
    Scene scene;
    Entity& sight = scene.createEntity("Sight");
    // The rotation is set in degrees while `angle` is in radians: 90 becomes kPi / 2, and the
    // direction points straight up.
    sight.transform().setRotation(90);
    auto& mask = sight.addComponent<LaserMask>();
    mask.layerToHit = kAllLayers;
    scene.tick();
    EXPECT_NEAR(mask.dir.y, 1, 1e-6);
    EXPECT_NEAR(mask.angle, kPi / 2, 1e-6);
    EXPECT_FALSE(mask.hit);
    EXPECT_EQ(sight.transform().localScale().x, 25);
}

// A beam along local x of its entity, stretched along local y, looking away from its parent's side.
struct SideBeam {
    const char* name;
    float parentX;
    float length;
};

void PrintTo(const SideBeam& c, std::ostream* os) { *os << c.name; }

class ColliderLaserTest : public EnemyScene, public ::testing::WithParamInterface<SideBeam> {};

TEST_P(ColliderLaserTest, LooksAwayFromItsParent) {
    block("Wall", "wall", {6.5f, 0}, {1, 4});
    Entity& holder = scene.createEntity("Holder");
    holder.transform().setPosition({GetParam().parentX, 0});
    Entity& beam = scene.createEntity("Beam");
    auto& laser = beam.addComponent<ColliderLaser>();
    laser.parent = holder.handle();
    laser.layerToHit = kAllLayers;
    run(3);
    EXPECT_NEAR(beam.transform().localScale().y, GetParam().length, 1e-3);
    // The mask's number is in the log exactly when the beam was stopped short of 25.
    EXPECT_EQ(log.contains(std::to_string(kAllLayers)), GetParam().length < 25);
}

// The near face of the wall is at x = 6. The beam at the origin meets it with the parent at x 2 or
// 0, and misses it with the parent at -2.
INSTANTIATE_TEST_SUITE_P(Sides, ColliderLaserTest,
                         ::testing::Values(SideBeam{"ParentAhead", 2, 6}, SideBeam{"ParentLevel", 0, 6},
                                           SideBeam{"ParentBehind", -2, 25}),
                         [](const auto& param) { return std::string(param.param.name); });

// The beam's line names its mask once each time it comes to rest on something, not every frame.
TEST_F(EnemyScene, ABeamLogsItsMaskOncePerSighting) {
    Entity& wall = block("Wall", "wall", {6.5f, 0}, {1, 4});
    Entity& holder = scene.createEntity("Holder");
    holder.transform().setPosition({2, 0});
    Entity& beam = scene.createEntity("Beam");
    auto& laser = beam.addComponent<ColliderLaser>();
    laser.parent = holder.handle();
    laser.layerToHit = kAllLayers;
    const std::string line = std::to_string(kAllLayers);
    const auto sightings = [&] { return std::count(log.lines().begin(), log.lines().end(), line); };
    run(10);
    EXPECT_EQ(sightings(), 1);
    // Lifting the wall to y = 50 clears the beam's path; losing sight adds no line, but the wall's
    // return counts as a new sighting.
    wall.transform().setPosition({6.5f, 50});
    run(5);
    EXPECT_EQ(beam.transform().localScale().y, 25);
    EXPECT_EQ(sightings(), 1);
    wall.transform().setPosition({6.5f, 0});
    run(5);
    EXPECT_EQ(sightings(), 2);
    // The nearer face, at 4, takes over from the one at 6 with no miss between them, and still
    // counts as a new sighting.
    block("NearerWall", "wall", {4.5f, 0}, {1, 4});
    run(5);
    EXPECT_NEAR(beam.transform().localScale().y, 4, 1e-3);
    EXPECT_EQ(sightings(), 3);
}

// Layer 10 is accepted and 32 is the first number past the range, so exactly one error is
// expected.
TEST(SightData, ALayerOutsideTheMaskIsADataErrorNamingTheField) {
    TempAssets dir;
    dir.write("Prefabs/Sight.json",
              R"({"name": "Sight", "components": [{"type": "LaserMask", "layerToHit": [10, 32]}]})");
    ComponentRegistry registry;
    registerEnemyComponents(registry);
    Assets assets(dir.dir(), registry);
    EXPECT_EQ(assets.check("Prefabs/Sight"),
              std::vector<std::string>{"Prefabs/Sight.json: entity \"Sight\": component \"LaserMask\": field "
                                       "\"layerToHit\": expected layer numbers from 0 to 31, got 32"});
}

}  // namespace
}  // namespace carom::test
