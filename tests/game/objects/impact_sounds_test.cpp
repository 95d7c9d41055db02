/*
 * Checks which contacts make a stone or a metal plate sound, and how often. The clips other than
 * the one under test are emptied, so a sound that is heard came from that one. Asking heardSound
 * also stops the source, so the helpers ask once to drop old sound, run the scene, then ask again
 * for the answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/entity.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "game/objects/impact_sounds.h"
#include "tests/game/objects/effect_scene.h"

namespace carom::test {
namespace {

class ImpactSoundsTest : public EffectScene {
protected:
    // The prop template at `path` with every impact sound silent but `sound`, set to a test clip.
    Entity& prop(const std::string& path, ClipRef ImpactSounds::*sound) {
        Entity& e = spawn(path, {0, 1});
        auto& impact = part<ImpactSounds>(e);
        impact.hitBullet = impact.hitEnemy = impact.hitWall = {};
        // The parameter is a pointer to member, so this sets whichever of the three clips the
        // caller chose, and must come after all three were emptied.
        impact.*sound = {kHitWall};
        return e;
    }
    // Puts the prop back a little above the wall and lets it land: whether that made a sound.
    bool landOnWall(Entity& e) {
        e.transform().setPosition(Vec2{0, 0.6f});
        // Speed left from the last landing is dropped, so each landing is the same short fall.
        part<Body>(e).setVelocity({0, 0});
        heardSound();
        run(25);
        return heardSound();
    }
    // A weightless body with the tag moving into the prop from the left: whether that made a sound.
    bool struckBy(const std::string& tag) {
        Entity& s = scene.createEntity(tag);
        s.setTag(tag);
        s.transform().setPosition(Vec2{-1.5f, 0.2f});
        auto& body = s.addComponent<Body>();
        body.setGravityScale(0);
        body.setMass(0.05f);
        body.setVelocity({6, 0});
        s.addComponent<BoxCollider>().setSize({0.2f, 0.2f});
        heardSound();
        run(20);
        // Taken away so that the next striker, which starts from the same point, doesn't run into
        // this one.
        scene.destroy(s);
        return heardSound();
    }
};

TEST_F(ImpactSoundsTest, AStonesFirstWallContactIsSilentARectangleSoundsAtEvery) {
    const struct {
        const char* path;
        std::vector<bool> heard;
    } cases[] = {
        {"Prefabs/Stone", {false, true, true}},
        {"Prefabs/MetalPlate", {true, true, true}},
    };
    for (const auto& c : cases) {
        Entity& e = prop(c.path, &ImpactSounds::hitWall);
        Entity& wall = block("Ledge", "wall", {0, -0.25f}, {4, 0.5f});
        for (std::size_t i = 0; i < c.heard.size(); ++i)
            EXPECT_EQ(landOnWall(e), c.heard[i]) << c.path << " landing " << i + 1;
        // The stone's silent first contact is counted too: three landings give 3 for both props.
        EXPECT_EQ(part<ImpactSounds>(e).k, 3) << c.path;
        scene.destroy(e);
        scene.destroy(wall);
        run(1);
    }
}

TEST_F(ImpactSoundsTest, EachKindOfStrikeHasItsSound) {
    const struct {
        const char* tag;
        ClipRef ImpactSounds::*sound;
    } cases[] = {
        {"bullet", &ImpactSounds::hitBullet},
        {"box", &ImpactSounds::hitWall},
        {"stone", &ImpactSounds::hitWall},
        {"enemy", &ImpactSounds::hitEnemy},
    };
    for (const char* path : {"Prefabs/Stone", "Prefabs/MetalPlate"}) {
        for (const auto& c : cases) {
            prop(path, c.sound);
            // The ledge is tagged bg because landing on a wall can sound, which would spoil the
            // rows that listen for hitWall.
            block("Ledge", "bg", {0, -0.25f}, {4, 0.5f});
            run(30);
            EXPECT_FALSE(heardSound()) << path << ": the ground makes no sound";
            EXPECT_TRUE(struckBy(c.tag)) << path << " struck by " << c.tag;
            EXPECT_FALSE(struckBy("item")) << path << ": an item makes no sound";
            // The Audio root stays, since it holds the sources the fixture listens to. The other
            // roots go, so the next row starts with its own prop and ledge.
            for (Entity* root : scene.roots())
                if (root->name() != "Audio") scene.destroy(*root);
            run(1);
        }
    }
}

TEST_F(ImpactSoundsTest, TheEnemyOrPlayerSoundPlaysOncePerProp) {
    for (const char* path : {"Prefabs/Stone", "Prefabs/MetalPlate"}) {
        Entity& e = prop(path, &ImpactSounds::hitEnemy);
        block("Ledge", "bg", {0, -0.25f}, {4, 0.5f});
        run(30);
        EXPECT_TRUE(struckBy("player")) << path;
        // The player's strike above has used up the one sound that these tags share, so changing
        // to another of them doesn't bring it back.
        for (const char* tag : {"enemy", "parentEnemy", "player"}) EXPECT_FALSE(struckBy(tag)) << path << " " << tag;
        EXPECT_TRUE(part<ImpactSounds>(e).isHit);
        for (Entity* root : scene.roots())
            if (root->name() != "Audio") scene.destroy(*root);
        run(1);
    }
}

}  // namespace
}  // namespace carom::test
