/*
 * Checks how physics components and settings are read from JSON. The fixture registers the physics
 * components, writes template files into a temporary asset folder and then either instantiates
 * them into a scene or asks Assets for their errors. Good templates must carry their fields into
 * live components that simulate; bad values, oversized outlines and too many colliders must give
 * one exact message each. The last test needs no fixture: it parses project settings and turns the
 * ignored layer pairs into a collision matrix.
 */
#include "engine/assets/registry.h"

#include <gtest/gtest.h>

#include <cmath>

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

// A template with two children that covers the five collider, body and joint kinds beyond a plain
// box. Most values are chosen to be unlikely defaults, so that a field that is not read shows up
// in the test.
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

// Members are built in the order declared: assets takes the folder of files and the registry, so
// both must come before it. The scene is declared last and therefore destroyed first, before the
// assets its entities came from.
class PhysicsTemplates : public ::testing::Test {
protected:
    // Runs after all members are built, so the registry is filled once assets already exists but
    // before a test loads its first template.
    PhysicsTemplates() { registerPhysicsComponents(registry); }
    // The errors of a new template (loads are cached by path) holding these components.
    std::vector<std::string> errorsOf(const std::string& name, const std::string& components) {
        // The components text is pasted between the array brackets, so it may hold one object or
        // several separated by commas. The entity name "Bad" is the one the expected messages
        // quote.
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
    // Has to exist before the template is instantiated, or lines logged while loading would be
    // missed.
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
    // The joint sits on Lid and must end up connected to the body of its parent, the crate.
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
    // Fields that were read correctly must also work in the simulation: after two ticks the joint
    // is active and the crate, with half gravity, has dropped below its starting height of 3.
    EXPECT_TRUE(joint.active());
    EXPECT_LT(crate->transform().position().y, 3.0f);
}

TEST_F(PhysicsTemplates, BadValuesAreErrorsNamingTheFileAndField) {
    // Each case has one wrong field, and its error holds only the part of the message from the
    // component name on; the loop adds the file and entity. Items count from 0, so "item 2: item
    // 1" is the y of the third point. Numbers come back in short form: 1e6 reads 1000000, but 1e20
    // reads 1e+20.
    struct Case {
        std::string components, error;
    } cases[] = {
        {R"({"type": "Body", "bodyType": "floating"})",
         "\"Body\": field \"bodyType\": expected one of \"dynamic\", \"kinematic\", \"static\", got "
         "\"floating\""},
        {R"({"type": "Body", "mass": -1})",
         "\"Body\": field \"mass\": expected a mass from 0 to 100000, got -1"},
        {R"({"type": "CircleCollider", "radius": -0.5})",
         "\"CircleCollider\": field \"radius\": expected a length from 0 to 100000, got -0.5"},
        {R"({"type": "BoxCollider", "size": [1, -1]})",
         "\"BoxCollider\": field \"size\": item 1: expected a length from 0 to 100000, got -1"},
        // Values the physics cannot hold: Box2D would assert on them, or on what they lead to.
        {R"({"type": "BoxCollider", "size": [1e20, 1]})",
         "\"BoxCollider\": field \"size\": item 0: expected a length from 0 to 100000, got 1e+20"},
        {R"({"type": "CapsuleCollider", "size": [1, 200000]})",
         "\"CapsuleCollider\": field \"size\": item 1: expected a length from 0 to 100000, got 200000"},
        {R"({"type": "CircleCollider", "offset": [-3.4e38, 0]})",
         "\"CircleCollider\": field \"offset\": item 0: expected a coordinate from -100000 to 100000, got "
         "-3.4e+38"},
        {R"({"type": "BoxCollider", "friction": 3e38})",
         "\"BoxCollider\": field \"friction\": expected a friction from 0 to 100000, got 3e+38"},
        {R"({"type": "BoxCollider", "bounciness": -1})",
         "\"BoxCollider\": field \"bounciness\": expected a bounciness from 0 to 100000, got -1"},
        {R"({"type": "CircleCollider", "density": 1e6})",
         "\"CircleCollider\": field \"density\": expected a density from 0 to 100000, got 1000000"},
        {R"({"type": "Body", "gravityScale": -1e30})",
         "\"Body\": field \"gravityScale\": expected a gravity scale from -100000 to 100000, got -1e+30"},
        {R"({"type": "PolygonCollider", "points": [[0, 0], [1, 0], [0, 2147483648]]})",
         "\"PolygonCollider\": field \"points\": item 2: item 1: expected a coordinate from -100000 to "
         "100000, "
         "got 2147483648"},
        {R"({"type": "HingeJoint", "anchor": [1e6, 0]})",
         "\"HingeJoint\": field \"anchor\": item 0: expected a coordinate from -100000 to 100000, got "
         "1000000"},
        {R"({"type": "HingeJoint", "upperAngle": 1e9})",
         "\"HingeJoint\": field \"upperAngle\": expected an angle in degrees from -100000 to 100000, got "
         "1000000000"},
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
        // Gives Bad0, Bad1 and so on, so that no case gets the cached result of an earlier one.
        const std::string name = "Bad" + std::to_string(n++);
        const std::vector<std::string> errors = errorsOf(name, c.components);
        // Exactly one error also makes errors[0] below valid; the components text tells which case
        // failed.
        ASSERT_EQ(errors.size(), 1u) << c.components;
        EXPECT_EQ(errors[0], "Props/" + name + ".json: entity \"Bad\": component " + c.error);
    }
}

// An outline of many points would take the convex split a long time (its cost grows with the cube).
TEST_F(PhysicsTemplates, AnOutlineOfTooManyPointsIsRefused) {
    std::string points;
    // Steps of 0.021 radians put the last point at 299 * 0.021 = 6.279, just short of a full turn
    // of 6.283. The points stay distinct and form a proper round outline, so only their number is
    // wrong.
    for (int i = 0; i < 300; ++i)
        points += (i ? ", [" : "[") + std::to_string(std::cos(i * 0.021f)) + ", " +
                  std::to_string(std::sin(i * 0.021f)) + "]";
    const std::vector<std::string> errors =
        errorsOf("Round", R"({"type": "PolygonCollider", "points": [)" + points + "]}");
    // The count is the only complaint: no second error about the shape may follow it.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0],
              "Props/Round.json: entity \"Bad\": component \"PolygonCollider\": field \"points\": points "
              "has 300 points, more than the 256 an outline may have");
}

// Every collider kind counts against one limit per template, the colliders of nested templates
// included: a pile of thousands of overlapping walls is refused before Box2D's broad phase sees it.
TEST_F(PhysicsTemplates, ColliderCountIsLimitedPerTemplateNestedOnesIncluded) {
    // Builds a template with n children named W0, W1 and so on, each holding one collider of the
    // given type with no fields set. The comma goes before every child but the first, as JSON
    // allows none at the end.
    auto walls = [](int n, const std::string& type) {
        std::string children;
        for (int i = 0; i < n; ++i)
            children += std::string(i ? ", " : "") + R"({"name": "W)" + std::to_string(i) +
                        R"(", "components": [{"type": ")" + type + R"("}]})";
        return R"({"name": "Walls", "children": [)" + children + "]}";
    };
    files.write("Props/Walls150.json", walls(150, "BoxCollider"));
    files.write("Props/Circles120.json", walls(120, "CircleCollider"));
    files.write("Props/Walls256.json", walls(256, "BoxCollider"));
    // Holds no collider itself: 150 boxes and 120 circles are each under the limit, and only their
    // sum of 270 passes it.
    files.write("Props/Two.json", R"({"name": "Two", "children": [{"template": "Props/Walls150", "name": "A"},
                                      {"template": "Props/Circles120", "name": "B"}]})");
    EXPECT_TRUE(assets.check("Props/Walls150").empty());
    // Exactly 256 is still allowed; the limit is broken from 257 on.
    EXPECT_TRUE(assets.check("Props/Walls256").empty());
    // The message names only the file and no entity, since the count belongs to the template as a
    // whole.
    EXPECT_EQ(assets.check("Props/Two"),
              std::vector<std::string>{"Props/Two.json: 270 colliders, more than the 256 one template may "
                                       "hold (nested templates included)"});
}

TEST(PhysicsSettings, IgnoredLayerPairsBecomeTheCollisionMatrix) {
    std::vector<std::string> errors;
    // Layers are keyed by number and the ignored pairs use their names, so "Bullet" has to be
    // resolved to 8 before the matrix can be filled.
    const ProjectSettings settings = ProjectSettings::parse(
        R"({"layers": {"8": "Bullet", "10": "Wall"}, "ignoreCollisions": [["Bullet", "Bullet"]]})", errors);
    ASSERT_TRUE(errors.empty());
    const CollisionMatrix matrix = collisionMatrixFrom(settings);
    // A pair may name the same layer twice: bullets ignore each other but still hit walls.
    EXPECT_FALSE(matrix.collides(8, 8));
    EXPECT_TRUE(matrix.collides(8, 10));
    // Layers without a name collide by default, up to 31, the highest bit of a 32-bit layer mask.
    EXPECT_TRUE(matrix.collides(0, 31));
}

}  // namespace
}  // namespace carom::test
