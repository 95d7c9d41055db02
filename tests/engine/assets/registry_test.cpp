/*
 * Tests the component registry directly, through lookups and repeated registrations, and by way of
 * Assets, which uses the registered fields to build components from template files. The two kinds
 * of mistake end differently: a wrong registration throws std::logic_error, while wrong data makes
 * instantiate return null and log a line.
 */
#include "engine/assets/registry.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "tests/engine/assets/temp_assets.h"
#include "tests/engine/assets/test_components.h"

namespace carom {
namespace {

TEST(ComponentRegistry, FindsRegisteredTypesAndTheirFields) {
    ComponentRegistry registry;
    test::registerTestComponents(registry);
    const ComponentInfo* mover = registry.find("Mover");
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->name(), "Mover");
    EXPECT_NE(mover->findField("speed"), nullptr);
    EXPECT_EQ(mover->findField("nope"), nullptr);
    EXPECT_EQ(registry.find("Nope"), nullptr);
    EXPECT_EQ(registry.names(), (std::vector<std::string>{"Mover", "Peer", "Picky"}));
    // create returns the base type, so the cast is what shows that a Mover was made.
    std::unique_ptr<Component> made = mover->create();
    EXPECT_NE(dynamic_cast<test::Mover*>(made.get()), nullptr);
}

TEST(ComponentRegistry, RefusesRegistrationMistakes) {
    ComponentRegistry registry;
    test::registerTestComponents(registry);
    // The registered name is the key: a second "Peer" is refused, while the next line may register
    // Mover again under another name.
    EXPECT_THROW(registry.add<test::Peer>("Peer"), std::logic_error);
    auto& type = registry.add<test::Mover>("Other").field("speed", &test::Mover::speed);
    EXPECT_THROW(type.field("speed", &test::Mover::speed), std::logic_error);
    // "type" is reserved, because that key names the component's type in a template and could not
    // also hold a field.
    EXPECT_THROW(type.field("type", &test::Mover::label), std::logic_error);
}

// A component type whose fields are partly its base class's, as the projectiles' are.
class Flier : public Component {
public:
    float speed = 1;
    int tips = 0;
};
class Dart : public Flier {
public:
    bool barbed = false;
};

TEST(ComponentRegistry, SetsFieldsDeclaredOnABaseClassFromData) {
    ComponentRegistry registry;
    // &Dart::speed has the type float Flier::*, as the member is declared in Flier, so field()
    // must accept a pointer to a member of a base class.
    registry.add<Dart>("Dart")
        .field("speed", &Dart::speed)
        .field("tips", &Dart::tips, kCount)
        .field("barbed", &Dart::barbed);
    test::TempAssets files;
    files.write(
        "Dart.json",
        R"({"name": "Dart", "components": [{"type": "Dart", "speed": 4.5, "tips": 3, "barbed": true}]})");
    files.write("Blunt.json", R"({"name": "Blunt", "components": [{"type": "Dart", "tips": -1}]})");
    Assets assets(files.dir(), registry);
    Scene scene;
    LogCapture log;
    Entity* dart = assets.instantiate(scene, "Dart");
    ASSERT_NE(dart, nullptr);
    EXPECT_FLOAT_EQ(dart->getComponent<Dart>()->speed, 4.5f);
    EXPECT_EQ(dart->getComponent<Dart>()->tips, 3);
    EXPECT_TRUE(dart->getComponent<Dart>()->barbed);
    EXPECT_TRUE(log.lines().empty());
    // kCount rules out negative values, and one refused field is enough to keep the whole entity
    // from being made.
    EXPECT_EQ(assets.instantiate(scene, "Blunt"), nullptr);
    // Nothing was logged for the good template, so this single line belongs to the bad one.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("tips"), std::string::npos) << log.lines()[0];
}

}  // namespace
}  // namespace carom
