/*
 * Checks what comes out when valid templates are turned into entities: field values, references
 * between entities, the order of hooks, placement under a parent, and the loader's cache. Most
 * tests instantiate fixtures in which a level holds players and a player holds a weapon, so
 * overrides from two outer files meet on the innermost entity. The last tests cover the current
 * loader and the listing of template paths.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "tests/engine/assets/temp_assets.h"
#include "tests/engine/assets/test_components.h"

namespace carom {
namespace {

using test::Mover;
using test::Peer;
using test::Picky;

class InstantiateTest : public ::testing::Test {
protected:
    InstantiateTest() {
        test::registerTestComponents(registry);
        // Hook calls are recorded in one list for the whole process, so it has to be empty before
        // a test compares it.
        test::hookCalls().clear();
    }
    Entity* at(const std::string& path) { return scene.find(path); }
    Mover& mover(const std::string& path) {
        Entity* e = at(path);
        EXPECT_NE(e, nullptr) << path;
        Mover* m = e ? e->getComponent<Mover>() : nullptr;
        EXPECT_NE(m, nullptr) << path;
        return *m;
    }

    // Declared before assets, which takes it on construction. The component types are registered
    // later, in the constructor's body, so the loader has to see them through this object.
    ComponentRegistry registry;
    Assets assets{CAROM_ASSET_FIXTURES, registry};
    Scene scene;
};

TEST_F(InstantiateTest, NestedTemplatesWithOverridesGetTheirValuesAndReferences) {
    LogCapture log;
    Entity* root = assets.instantiate(scene, "Levels/Level_1");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(log.lines().empty());

    Entity* hero = at("Level_1/Hero");
    Entity* body = at("Level_1/Hero/Body");
    Entity* gun = at("Level_1/Hero/Body/Gun");
    Entity* barrel = at("Level_1/Hero/Body/Gun/Barrel");
    ASSERT_TRUE(hero && body && gun && barrel);

    // The level's own component points into the instance.
    EXPECT_EQ(mover("Level_1").target.get(), gun);
    EXPECT_EQ(mover("Level_1").weights, (std::vector<float>{1, 2.5f}));

    // The instance root: its template's values, the level's override and transform.
    EXPECT_EQ(hero->tag(), "player");
    EXPECT_EQ(hero->layer(), 6);
    EXPECT_EQ(hero->transform().localPosition(), (Vec3{-3, -2, 0}));
    EXPECT_EQ(mover("Level_1/Hero").speed, 7);
    EXPECT_EQ(mover("Level_1/Hero").target.get(), barrel);
    ASSERT_EQ(mover("Level_1/Hero").targets.size(), 2u);
    EXPECT_EQ(mover("Level_1/Hero").targets[0].get(), body);
    EXPECT_EQ(mover("Level_1/Hero").targets[1].get(), gun);
    EXPECT_EQ(mover("Level_1/Hero").effect.path, "Effect/spark");

    // The weapon inside the player: renamed, moved, its own rotation and layer name kept.
    EXPECT_EQ(gun->tag(), "gun");
    EXPECT_EQ(gun->layer(), 6);
    EXPECT_EQ(gun->transform().localPosition(), (Vec3{2, 1, 0}));
    EXPECT_EQ(gun->transform().localRotation(), 10);
    EXPECT_EQ(mover("Level_1/Hero/Body/Gun").speed, 1);
    EXPECT_EQ(mover("Level_1/Hero/Body/Gun").target.get(), barrel);
    // A scale of 2 numbers keeps z at 1.
    EXPECT_EQ(barrel->transform().localScale(), (Vec3{2, 0.5f, 1}));

    // Two levels of overrides reach the barrel: the player's mode, the level's speed and target.
    const Mover& b = mover("Level_1/Hero/Body/Gun/Barrel");
    // Both outer files may override the same component: a field set by one is kept when the other
    // sets different fields.
    EXPECT_EQ(b.speed, 9);
    EXPECT_EQ(b.mode, test::Mode::Walk);
    EXPECT_EQ(b.target.get(), body);
    EXPECT_EQ(b.tint, (Color{1, 0, 0, 128.0f / 255.0f}));
    EXPECT_EQ(b.shot.path, "Audio/shot");
    EXPECT_EQ(b.look.path, "Sprites/dot");

    // The second player has only the player template's override, and its references are its own.
    Entity* second = at("Level_1/Second");
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->activeSelf());
    EXPECT_EQ(mover("Level_1/Second/Body/Gun/Barrel").speed, 5);
    // Points at the second player's own gun. The first barrel's target was changed to Body by the
    // level, and that change must not leak into this copy.
    EXPECT_EQ(mover("Level_1/Second/Body/Gun/Barrel").target.get(), at("Level_1/Second/Body/Gun"));

    Entity* floor = at("Level_1/Floor");
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->tag(), "wall");
    EXPECT_EQ(floor->getComponent<Picky>()->level, 3);
    EXPECT_FALSE(mover("Level_1/Floor").enabled());
    EXPECT_EQ(mover("Level_1/Floor").data["states"][0], "a");
}

// Entities are visited depth first, parents before children, and a component's enable call
// directly follows its created call. Second is inactive and the Mover on Floor is disabled, so
// their Movers are created but not enabled.
TEST_F(InstantiateTest, EveryCreatedHookRunsBeforeInstantiateReturnsInCreationOrder) {
    ASSERT_NE(assets.instantiate(scene, "Levels/Level_1"), nullptr);
    const std::vector<std::string> expected = {
        "created Level_1 Mover", "enable Level_1 Mover", "created Hero Mover",   "enable Hero Mover",
        "created Gun Mover",     "enable Gun Mover",     "created Barrel Mover", "enable Barrel Mover",
        "created Barrel Peer",   "created Second Mover", "created Gun Mover",    "created Barrel Mover",
        "created Barrel Peer",   "created Floor Picky",  "created Floor Mover",
    };
    EXPECT_EQ(test::hookCalls(), expected);
    // The peer's created hook saw its sibling's fields already set, references included.
    const Peer* peer = at("Level_1/Hero/Body/Gun/Barrel")->getComponent<Peer>();
    // 9 is the level's override and not the template's own value, so overrides are applied before
    // the first created hook runs.
    EXPECT_EQ(peer->seenSpeed, 9);
    EXPECT_TRUE(peer->seenTarget);
}

TEST_F(InstantiateTest, UnderAParentKeepsLocalPlacementByDefault) {
    Entity& parent = scene.createEntity("Play");
    parent.transform().setLocalPosition({10, 5, 0});
    parent.transform().setLocalScale({2, 2, 1});
    Entity* gun = assets.instantiate(scene, "Prefabs/Weapon", &parent);
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->parent(), &parent);
    EXPECT_EQ(gun->transform().localPosition(), (Vec3{0.5f, 0, 0}));
    EXPECT_EQ(gun->transform().localRotation(), 10);
    // The parent's scale applies to the local offset: 10 + 2 * 0.5 = 11.
    EXPECT_EQ(gun->transform().position(), (Vec3{11, 5, 0}));
}

TEST_F(InstantiateTest, UnderAParentCanKeepWorldPlacement) {
    Entity& parent = scene.createEntity("Play");
    parent.transform().setLocalPosition({10, 5, 0});
    parent.transform().setLocalScale({2, 2, 1});
    parent.transform().setLocalRotation(90);
    // The last argument asks for the placement the template would have without a parent, so the
    // local values must make up for the parent's offset, turn and scale.
    Entity* gun = assets.instantiate(scene, "Prefabs/Weapon", &parent, true);
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->parent(), &parent);
    Vec3 world = gun->transform().position();
    EXPECT_NEAR(world.x, 0.5f, 1e-4f);
    EXPECT_NEAR(world.y, 0, 1e-4f);
    EXPECT_NEAR(gun->transform().rotation(), 10, 1e-4f);
    // The parent's scale of 2 has to be cancelled by a local scale of one half.
    EXPECT_NEAR(gun->transform().lossyScale().x, 1, 1e-5f);
    // The child keeps its place relative to the root.
    EXPECT_NEAR(at("Play/Weapon/Barrel")->transform().position().x, 0.5f + std::cos(10 * kDegToRad), 1e-4f);
}

TEST_F(InstantiateTest, EachInstanceIsANewTreeFromTheSameCachedTemplate) {
    Entity* a = assets.instantiate(scene, "Prefabs/Weapon");
    Entity* b = assets.instantiate(scene, "Prefabs/Weapon");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->getComponent<Mover>()->target.get(), a->findChild("Barrel"));
    EXPECT_EQ(b->getComponent<Mover>()->target.get(), b->findChild("Barrel"));
    // Compares the pointers, so the second load must return the cached template itself and not an
    // equal copy.
    EXPECT_EQ(assets.load("Prefabs/Weapon"), assets.load("Prefabs/Weapon"));
}

// A missing file is a plain answer when the caller asks for it directly. The same gap inside
// another template is an error and gets logged.
TEST_F(InstantiateTest, AMissingTemplateGivesNothingAndLogsNothing) {
    LogCapture log;
    EXPECT_FALSE(assets.exists("Levels/Level_99"));
    EXPECT_EQ(assets.load("Levels/Level_99"), nullptr);
    EXPECT_EQ(assets.instantiate(scene, "Levels/Level_99"), nullptr);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(scene.entityCount(), 0u);
}

TEST_F(InstantiateTest, UnloadUnusedDropsWhatNothingHolds) {
    std::shared_ptr<const Template> held = assets.load("Prefabs/Weapon");
    ASSERT_NE(assets.instantiate(scene, "Levels/Level_1"), nullptr);
    // Level_1 and the player were read along the way; the level's instance does not hold them.
    EXPECT_EQ(assets.cachedCount(), 3u);
    EXPECT_EQ(assets.unloadUnused(), 2u);
    EXPECT_EQ(assets.cachedCount(), 1u);
    // The same pointer comes back, so the held template stayed in the cache.
    EXPECT_EQ(assets.load("Prefabs/Weapon"), held);
    held.reset();
    EXPECT_EQ(assets.unloadUnused(), 1u);
    EXPECT_EQ(assets.cachedCount(), 0u);
    // Loading again reads the file afresh.
    EXPECT_NE(assets.instantiate(scene, "Levels/Level_1"), nullptr);
}

// The inner scope ends the loader's life while the current pointer still refers to it. Its
// destruction must reset the pointer to null, or later callers would reach a dead object.
TEST(AssetsCurrent, IsWhatTheAppSetsAndClearsWithTheLoader) {
    ComponentRegistry registry;
    EXPECT_EQ(Assets::current(), nullptr);
    {
        Assets assets(CAROM_ASSET_FIXTURES, registry);
        Assets::setCurrent(&assets);
        EXPECT_EQ(Assets::current(), &assets);
    }
    EXPECT_EQ(Assets::current(), nullptr);
}

TEST(AssetsPaths, ListsEveryTemplateButTheSettingsSoundsAndSprites) {
    ComponentRegistry registry;
    Assets assets(CAROM_ASSET_FIXTURES, registry);
    // Paths are given without .json and in alphabetical order. Sprites/dot, which the level refers
    // to, is absent because sprites are not templates.
    EXPECT_EQ(assets.templatePaths(), (std::vector<std::string>{"Effect/spark", "Levels/Level_1",
                                                                "Prefabs/Player", "Prefabs/Weapon"}));
}

}  // namespace
}  // namespace carom
