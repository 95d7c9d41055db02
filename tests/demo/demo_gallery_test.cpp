/*
 * Compares a gallery scene with the prefab folder on disk. One pass over the children of Props
 * sorts them into a ledge count, label positions keyed by label text, and exhibit names, and the
 * checks then match these against each other. The expected names come from a directory listing, so
 * a prefab added under Prefabs fails here until it is exhibited or named in kNotProps.
 */
#include "demo/demo_gallery.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/core/entity.h"
#include "engine/render/text_renderer.h"
#include "tests/game/objects/effect_scene.h"

namespace carom::test {
namespace {

using PropGallery = EffectScene;

// Everything under Prefabs/ that is a prop; the rest are figures, shots and the game's plumbing.
const std::set<std::string> kNotProps = {
    "Audio",       "BazookaHuman", "BazookaShell", "Boom",    "BulletEnemy", "BulletHuman", "Eagle", "Enemy",
    "EnemyCorpse", "Grenade",      "GunShell",     "HouseAd", "Marker",      "Player",      "Turret"};

TEST_F(PropGallery, HoldsOneOfEachPropOnItsOwnLedgeWithItsNameBelow) {
    Entity& gallery = spawn("Scenes/PropGallery", {0, 0});
    Entity* props = gallery.findChild("Props");
    ASSERT_NE(props, nullptr);
    std::set<std::string> shown;
    std::map<std::string, Vec2> labels;
    int ledges = 0;
    for (Entity* child : props->children()) {
        if (child->name() == "Ledge") {
            ++ledges;
        } else if (child->name() == "Label") {
            labels[part<TextRenderer>(*child).text] = child->transform().position().xy();
        } else {
            shown.insert(child->name());
        }
    }
    for (const auto& file : std::filesystem::directory_iterator(Assets::defaultRoot() / "Prefabs")) {
        const std::string name = file.path().stem().string();
        if (kNotProps.count(name) == 0) {
            EXPECT_TRUE(shown.count(name)) << name << " is missing from the gallery";
        }
    }
    // shown is a set, so two exhibits of the same name count once while their ledges count twice,
    // and the totals differ.
    EXPECT_EQ(ledges, static_cast<int>(shown.size()));
    std::set<std::pair<float, float>> places;
    for (const std::string& name : shown) {
        ASSERT_TRUE(labels.count(name)) << name;
        const Vec2 at = labels[name];
        // insert reports false for a position already taken, so two labels at exactly the same x
        // and y fail.
        EXPECT_TRUE(places.insert({at.x, at.y}).second) << name << " shares a cell";
        // The exhibit stands above its label.
        EXPECT_GT(props->findChild(name)->transform().position().y, at.y) << name;
    }
}

}  // namespace
}  // namespace carom::test
