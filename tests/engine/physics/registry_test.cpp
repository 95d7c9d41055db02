#include "engine/assets/registry.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics_registry.h"
#include "engine/physics/polygon_collider.h"
#include "engine/physics/settings_matrix.h"
#include "tests/engine/assets/temp_assets.h"
#include "tests/engine/physics/physics_scene.h"

namespace carom::test {
namespace {

const char* kCrate = R"({
  "name": "Crate",
  "transform": {"position": [0, 3, 0]},
  "components": [
    {"type": "Body", "bodyType": "dynamic", "mass": 2, "gravityScale": 0.5, "freezeRotation": true,
     "continuous": true},
    {"type": "BoxCollider", "size": [1, 0.5], "offset": [0, 0.25], "friction": 0.2, "bounciness": 0.1}
  ],
  "children": [
    {"name": "Lid", "transform": {"position": [0, 1, 0]},
     "components": [{"type": "Body", "bodyType": "kinematic", "simulated": false},
                    {"type": "CapsuleCollider", "size": [2, 0.4], "direction": "horizontal", "isTrigger": true},
                    {"type": "HingeJoint", "connectedBody": "", "anchor": [0, -0.2], "useLimits": true,
                     "lowerAngle": -30, "upperAngle": 45}]},
    {"name": "Wedge", "components": [{"type": "PolygonCollider", "points": [[0, 0], [1, 0], [0, 1]]},
                                     {"type": "CircleCollider", "radius": 0.3, "density": 4}]}
  ]
})";

class PhysicsTemplates : public ::testing::Test {
protected:
    PhysicsTemplates() { registerPhysicsComponents(registry); }
    // The errors of a new template (loads are cached by path) holding these components.
    std::vector<std::string> errorsOf(const std::string& name, const std::string& components) {
        files.write("Props/" + name + ".json", R"({"name": "Bad", "components": [)" + components + "]}");
        return assets.check("Props/" + name);
    }

    ComponentRegistry registry;
    TempAssets files;
    Assets assets{files.dir(), registry};
    PhysicsScene s;
};

TEST_F(PhysicsTemplates, MakeBodiesCollidersAndJointsWithTheirFields) {
    files.write("Props/Crate.json", kCrate);
    LogCapture log;
    Entity* crate = assets.instantiate(s.scene, "Props/Crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_TRUE(log.lines().empty());
    const Body& body = part<Body>(*crate);
    EXPECT_EQ(body.bodyType(), BodyType::Dynamic);
    EXPECT_EQ(body.mass(), 2.0f);
    EXPECT_EQ(body.gravityScale(), 0.5f);
    EXPECT_TRUE(body.freezeRotation());
    EXPECT_TRUE(body.continuous());
    const BoxCollider& box = part<BoxCollider>(*crate);
    EXPECT_EQ(box.size(), (Vec2{1, 0.5f}));
    EXPECT_EQ(box.offset(), (Vec2{0, 0.25f}));
    EXPECT_FLOAT_EQ(box.friction(), 0.2f);
    EXPECT_FLOAT_EQ(box.bounciness(), 0.1f);

    Entity& lid = *crate->findChild("Lid");
    EXPECT_EQ(part<Body>(lid).bodyType(), BodyType::Kinematic);
    EXPECT_FALSE(part<Body>(lid).simulated());
    const CapsuleCollider& capsule = part<CapsuleCollider>(lid);
    EXPECT_EQ(capsule.direction(), CapsuleDirection::Horizontal);
    EXPECT_TRUE(capsule.isTrigger());
    const HingeJoint& joint = part<HingeJoint>(lid);
    EXPECT_EQ(joint.connectedBody().get(), crate);
    EXPECT_EQ(joint.anchor(), (Vec2{0, -0.2f}));
    EXPECT_TRUE(joint.useLimits());
    EXPECT_EQ(joint.lowerAngle(), -30.0f);
    EXPECT_EQ(joint.upperAngle(), 45.0f);

    Entity& wedge = *crate->findChild("Wedge");
    EXPECT_EQ(part<PolygonCollider>(wedge).points().size(), 3u);
    EXPECT_EQ(part<CircleCollider>(wedge).radius(), 0.3f);
    EXPECT_EQ(part<CircleCollider>(wedge).density(), 4.0f);

    s.run(2);
    EXPECT_TRUE(joint.active());
    EXPECT_LT(crate->transform().position().y, 3.0f);
}

TEST_F(PhysicsTemplates, BadValuesAreErrorsNamingTheFileAndField) {
    struct Case {
        std::string components, error;
    } cases[] = {
        {R"({"type": "Body", "bodyType": "floating"})",
         "\"Body\": field \"bodyType\": expected one of \"dynamic\", \"kinematic\", \"static\", got "
         "\"floating\""},
        {R"({"type": "Body", "mass": -1})", "\"Body\": field \"mass\": mass must not be negative, got -1"},
        {R"({"type": "CircleCollider", "radius": -0.5})",
         "\"CircleCollider\": field \"radius\": radius must not be negative, got -0.5"},
        {R"({"type": "BoxCollider", "size": [1, -1]})",
         "\"BoxCollider\": field \"size\": size must not be negative"},
        {R"({"type": "CapsuleCollider", "direction": "diagonal"})",
         "\"CapsuleCollider\": field \"direction\": expected one of \"vertical\", \"horizontal\", got "
         "\"diagonal\""},
        {R"({"type": "PolygonCollider", "points": [[0, 0], [1, 1]]})",
         "\"PolygonCollider\": field \"points\": points needs at least 3 points, got 2"},
        {R"({"type": "PolygonCollider", "points": [[0, 0], [1, 1], [2, 2]]})",
         "\"PolygonCollider\": field \"points\": points enclose no area"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string name = "Bad" + std::to_string(n++);
        const std::vector<std::string> errors = errorsOf(name, c.components);
        ASSERT_EQ(errors.size(), 1u) << c.components;
        EXPECT_EQ(errors[0], "Props/" + name + ".json: entity \"Bad\": component " + c.error);
    }
}

TEST(PhysicsSettings, IgnoredLayerPairsBecomeTheCollisionMatrix) {
    std::vector<std::string> errors;
    const ProjectSettings settings = ProjectSettings::parse(
        R"({"layers": {"8": "Bullet", "10": "Wall"}, "ignoreCollisions": [["Bullet", "Bullet"]]})", errors);
    ASSERT_TRUE(errors.empty());
    const CollisionMatrix matrix = collisionMatrixFrom(settings);
    EXPECT_FALSE(matrix.collides(8, 8));
    EXPECT_TRUE(matrix.collides(8, 10));
    EXPECT_TRUE(matrix.collides(0, 31));
}

}  // namespace
}  // namespace carom::test
