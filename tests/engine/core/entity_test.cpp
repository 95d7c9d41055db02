#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/scene.h"

namespace carom {
namespace {

class Marker : public Component {};
class Other : public Component {};

TEST(Entity, FindsComponentsOnItselfAndInChildren) {
    Scene scene;
    Entity& root = scene.createEntity("root");
    Entity& hidden = scene.createEntity("hidden", &root);
    Entity& deep = scene.createEntity("deep", &hidden);
    auto& m = deep.addComponent<Marker>();
    root.addComponent<Other>();
    EXPECT_EQ(root.getComponent<Marker>(), nullptr);
    EXPECT_EQ(root.getComponentInChildren<Marker>(), &m);
    hidden.setActive(false);
    EXPECT_EQ(root.getComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root.getComponentInChildren<Marker>(true), &m);
    EXPECT_EQ(root.getComponentsInChildren<Component>(true).size(), 2u);
}

TEST(Entity, ActiveInHierarchyNeedsEveryAncestor) {
    Scene scene;
    Entity& a = scene.createEntity("a");
    Entity& b = scene.createEntity("b", &a);
    Entity& c = scene.createEntity("c", &b);
    b.setActive(false);
    EXPECT_TRUE(c.activeSelf());
    EXPECT_FALSE(c.activeInHierarchy());
    c.setParent(&a);
    EXPECT_TRUE(c.activeInHierarchy());
}

TEST(Entity, TagAndLayerLookups) {
    Scene scene;
    Entity& e = scene.createEntity("e");
    EXPECT_EQ(e.tag(), "Untagged");
    e.setTag("enemy");
    EXPECT_TRUE(e.compareTag("enemy"));
    EXPECT_FALSE(e.compareTag("Enemy"));
    scene.layers().setName(9, "DontDraw");
    EXPECT_EQ(scene.layers().nameToLayer("DontDraw"), 9);
    EXPECT_EQ(scene.layers().nameToLayer("Missing"), -1);
}

}  // namespace
}  // namespace carom
