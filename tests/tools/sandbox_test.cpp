/*
 * Runs physics scenes through runSandbox for a fixed number of ticks and checks the event lines it
 * prints. The fixture registers the physics components and offers an empty folder, into which the
 * first test writes a small scene; the second uses the game's own demo scene, and the third a name
 * that leads nowhere.
 */
#include "tools/sandbox.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/assets/assets.h"
#include "engine/assets/registry.h"
#include "engine/physics/physics_registry.h"
#include "tests/engine/assets/temp_assets.h"

namespace carom {
namespace {

class Sandbox : public ::testing::Test {
protected:
    Sandbox() { registerPhysicsComponents(registry); }
    ComponentRegistry registry;
    test::TempAssets dir;
    std::ostringstream out;
};

TEST_F(Sandbox, PrintsEachEventOnceWithItsTick) {
    dir.write("Scenes/Drop.json", R"({"name": "Drop", "children": [
        {"name": "Floor", "components": [{"type": "BoxCollider", "size": [10, 1]}]},
        {"name": "Ball", "transform": {"position": [0, 3]},
         "components": [{"type": "Body"}, {"type": "CircleCollider", "radius": 0.25}]}]})");
    EXPECT_EQ(runSandbox(dir.dir(), registry, "Scenes/Drop.json", 120, out), 0);
    const std::string text = out.str();
    // One contact, on whichever tick the ball lands, its two colliders named in either order.
    ASSERT_EQ(text.rfind("tick ", 0), 0u) << text;
    // The digits start at index 5, after the word and its space: "tick 42:" would give 7.
    const std::size_t afterTick = text.find_first_not_of("0123456789", 5);
    ASSERT_GT(afterTick, 5u) << text;
    // npos is larger than 5 and so passes the line above; it must be caught here, since substr
    // would throw on it.
    ASSERT_NE(afterTick, std::string::npos) << text;
    const std::string rest = text.substr(afterTick);
    // The whole remainder is compared, so a second event line would fail the test.
    EXPECT_TRUE(rest == ": contact begin Floor -> Ball\nran 120 ticks\n" ||
                rest == ": contact begin Ball -> Floor\nran 120 ticks\n")
        << text;
}

TEST_F(Sandbox, TheDemoSceneRollsTheBallThroughTheGoal) {
    EXPECT_EQ(runSandbox(Assets::defaultRoot(), registry, "Scenes/PhysicsDemo", 600, out), 0);
    const std::string text = out.str();
    EXPECT_NE(text.find(": overlap begin Goal -> Ball\n"), std::string::npos) << text;
    EXPECT_NE(text.find(": overlap end Goal -> Ball\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Box1"), std::string::npos) << text;
}

TEST_F(Sandbox, AMissingSceneIsAClearError) {
    EXPECT_EQ(runSandbox(dir.dir(), registry, "Scenes/Nope", 10, out), 1);
    EXPECT_EQ(out.str(), "sandbox: no scene template \"Scenes/Nope\" under \"" + dir.dir().string() + "\"\n");
}

}  // namespace
}  // namespace carom
