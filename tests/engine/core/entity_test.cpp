/*
 * Builds small entity trees in a scene and checks what component lookups on an entity and below it
 * return. The searches depend on the type asked for, on the order components were added, on the
 * order of the tree and on which entities are active. Further tests cover the active state
 * inherited from ancestors, and tags and layer names.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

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
    // Switching off the middle entity hides deep as well, though deep's own flag is untouched;
    // passing true to the search looks past that.
    hidden.setActive(false);
    EXPECT_EQ(root.getComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root.getComponentInChildren<Marker>(true), &m);
    // Every component matches its base class, so this counts the Other on root and the Marker on
    // deep.
    EXPECT_EQ(root.getComponentsInChildren<Component>(true).size(), 2u);
}

class Base : public Component {};
class Derived : public Base {};
class Leaf final : public Derived {};
// An interface beside Component, as the interface's press handlers are.
class Handler {
public:
    virtual ~Handler() = default;
};
// One object that answers to Component through Other and to Handler through a second base.
class Handled : public Other, public Handler {};
class Unused : public Component {};

TEST(Entity, FindsComponentsByClassBaseAndInterface) {
    Scene scene;
    // Asked in both orders, so what one entity teaches about a class holds for the other.
    for (bool leafFirst : {false, true}) {
        Entity& e = scene.createEntity("e");
        auto& marker = e.addComponent<Marker>();
        // Leaf goes in either before or after Derived, because the order of adding decides the
        // results below.
        Leaf* leaf = leafFirst ? &e.addComponent<Leaf>() : nullptr;
        auto& derived = e.addComponent<Derived>();
        auto& handled = e.addComponent<Handled>();
        if (!leafFirst) leaf = &e.addComponent<Leaf>();
        // Built the way the template loader builds them: only the object knows its class.
        auto& loaded = static_cast<Derived&>(e.attach(std::make_unique<Derived>()));

        EXPECT_EQ(e.getComponent<Marker>(), &marker);
        EXPECT_EQ(e.getComponent<Leaf>(), leaf);
        // No plain Base was added, so the first component derived from it answers: leaf if it went
        // in first, otherwise derived.
        EXPECT_EQ(e.getComponent<Base>(), leafFirst ? static_cast<Base*>(leaf) : &derived);
        const std::vector<Derived*> derivedOnes = leafFirst ? std::vector<Derived*>{leaf, &derived, &loaded}
                                                            : std::vector<Derived*>{&derived, leaf, &loaded};
        EXPECT_EQ(e.getComponents<Derived>(), derivedOnes);
        EXPECT_EQ(e.getComponent<Other>(), &handled);
        // The cast gives the address of the Handler part, which can differ from that of the
        // component, so the lookup has to return the adjusted pointer.
        EXPECT_EQ(e.getComponent<Handler>(), static_cast<Handler*>(&handled));
        EXPECT_EQ(e.getComponent<Unused>(), nullptr);
        // The five are marker, leaf, derived, handled and loaded.
        EXPECT_EQ(e.getComponents<Component>().size(), 5u);
    }
}

TEST(Entity, CollectsFromActiveChildrenInHierarchyOrder) {
    Scene scene;
    Entity& root = scene.createEntity("root");
    Entity& a = scene.createEntity("a", &root);
    Entity& off = scene.createEntity("off", &root);
    Entity& underOff = scene.createEntity("underOff", &off);
    Entity& b = scene.createEntity("b", &a);
    auto& mb = b.addComponent<Marker>();
    auto& mOff = underOff.addComponent<Marker>();
    auto& ma = a.addComponent<Marker>();
    off.setActive(false);
    EXPECT_EQ(root.getComponentsInChildren<Marker>(), (std::vector<Marker*>{&ma, &mb}));
    // A parent comes before its children and the branch of a before that of off. So the order is
    // ma, mb, mOff, although b was created last and ma was added last.
    EXPECT_EQ(root.getComponentsInChildren<Marker>(true), (std::vector<Marker*>{&ma, &mb, &mOff}));
    // The starting entity counts too: off is inactive, so its search finds nothing.
    EXPECT_EQ(off.getComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(off.getComponentsInChildren<Marker>(), std::vector<Marker*>{});
    root.setActive(false);
    EXPECT_EQ(root.getComponentsInChildren<Marker>(), std::vector<Marker*>{});
    EXPECT_EQ(root.getComponentInChildren<Marker>(true), &ma);
}

TEST(Entity, ActiveInHierarchyNeedsEveryAncestor) {
    Scene scene;
    Entity& a = scene.createEntity("a");
    Entity& b = scene.createEntity("b", &a);
    Entity& c = scene.createEntity("c", &b);
    b.setActive(false);
    EXPECT_TRUE(c.activeSelf());
    EXPECT_FALSE(c.activeInHierarchy());
    // Under a the inactive b is no longer an ancestor of c, so c becomes active without any change
    // to its own flag.
    c.setParent(&a);
    EXPECT_TRUE(c.activeInHierarchy());
}

TEST(Entity, TagAndLayerLookups) {
    Scene scene;
    Entity& e = scene.createEntity("e");
    EXPECT_EQ(e.tag(), "Untagged");
    e.setTag("enemy");
    EXPECT_TRUE(e.compareTag("enemy"));
    // Tags are compared with case.
    EXPECT_FALSE(e.compareTag("Enemy"));
    scene.layers().setName(9, "DontDraw");
    EXPECT_EQ(scene.layers().nameToLayer("DontDraw"), 9);
    EXPECT_EQ(scene.layers().nameToLayer("Missing"), -1);
}

}  // namespace
}  // namespace carom
