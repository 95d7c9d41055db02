/*
 * Checks that actions written in a template's JSON, each a target path plus a "Component.Method"
 * name, end up calling the method bound under that name. The fixture registers a counting
 * component and one that holds a list of actions. A wrong method name is caught while the template
 * is instantiated, whereas a target that has vanished is only met when the action is invoked.
 */
#include "engine/assets/action_ref.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/registry.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "tests/engine/assets/temp_assets.h"

namespace carom {
namespace {

// A control target that counts calls, and a control holding bound actions.
class Counter : public Component {
public:
    void Bump() { ++bumps; }
    int bumps = 0;
};
class Control : public Component {
public:
    std::vector<ActionRef> onPress;
};

class ActionRefTest : public ::testing::Test {
protected:
    ActionRefTest() {
        registry.add<Counter>("Counter").method("Bump", &Counter::Bump);
        registry.add<Control>("Control").field("onPress", &Control::onPress);
    }
    ComponentRegistry registry;
    test::TempAssets files;
    Scene scene;
};

TEST_F(ActionRefTest, BoundActionsCallTheTargetsMethod) {
    // An empty target path names the template's root, so both entries on Button reach the Counter
    // on Screen. The list holds the same action twice and each entry is invoked, which gives 2
    // bumps.
    files.write("Screen.json", R"({"name": "Screen", "components": [{"type": "Counter"}],
        "children": [{"name": "Button", "components": [{"type": "Control",
            "onPress": [{"target": "", "call": "Counter.Bump"}, {"target": "", "call": "Counter.Bump"}]}]}]})");
    Assets assets(files.dir(), registry);
    Entity* screen = assets.instantiate(scene, "Screen");
    ASSERT_NE(screen, nullptr);
    invokeAll(screen->findChild("Button")->getComponent<Control>()->onPress);
    EXPECT_EQ(screen->getComponent<Counter>()->bumps, 2);
}

TEST_F(ActionRefTest, AnUnknownMethodIsADataError) {
    files.write("Screen.json", R"({"name": "Screen", "components": [{"type": "Control",
        "onPress": [{"target": "", "call": "Counter.Explode"}]}]})");
    Assets assets(files.dir(), registry);
    LogCapture log;
    EXPECT_EQ(assets.instantiate(scene, "Screen"), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("no method \"Counter.Explode\" can be called"), std::string::npos) << log.lines()[0];
}

TEST_F(ActionRefTest, ATargetThatIsGoneIsSkipped) {
    Entity& target = scene.createEntity("target");
    target.addComponent<Counter>();
    ActionRef action{target.handle(), "Counter.Bump"};
    scene.destroy(target);
    scene.tick();
    invoke(action);
    // A default handle never pointed at an entity; like the stale one above, it has to be passed
    // over without a crash, which is all this test asks.
    invoke({EntityHandle{}, "Counter.Bump"});
}

}  // namespace
}  // namespace carom
