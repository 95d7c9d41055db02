#include "engine/assets/registry.h"

#include <gtest/gtest.h>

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
    std::unique_ptr<Component> made = mover->create();
    EXPECT_NE(dynamic_cast<test::Mover*>(made.get()), nullptr);
}

TEST(ComponentRegistry, RefusesRegistrationMistakes) {
    ComponentRegistry registry;
    test::registerTestComponents(registry);
    EXPECT_THROW(registry.add<test::Peer>("Peer"), std::logic_error);
    auto& type = registry.add<test::Mover>("Other").field("speed", &test::Mover::speed);
    EXPECT_THROW(type.field("speed", &test::Mover::speed), std::logic_error);
    EXPECT_THROW(type.field("type", &test::Mover::label), std::logic_error);
}

}  // namespace
}  // namespace carom
