#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/entity.h"
#include "engine/core/handle.h"
#include "tests/game/flow/game_screen.h"

namespace carom::test {
namespace {

using namespace level1;

constexpr const char* kGrenade = "MainHome/Canvas/ParentLevel/Grenade";
constexpr const char* kRocketStrip = "MainHome/Canvas/ParentLevel/ScrollViewBazooka";
constexpr const char* kBulletStrip = "MainHome/Canvas/ParentLevel/ScrollViewBullet";

// The weapons whose frame the heads-up display shows, in one word ("" for none).
std::string framed(const GameScreen& game) {
    std::string shown;
    for (const char* weapon : {"Gun", "Bazooka", "Grenade"})
        if (game.shown(std::string("MainHome/Canvas/ParentLevel/") + weapon + "/Frame"))
            shown += (shown.empty() ? "" : "+") + std::string(weapon);
    return shown;
}

// The weapon models the player's figure holds, in one word ("" for none).
std::string held(const GameScreen& game) {
    const LevelPlayer* level = game.level();
    if (!level) return "";
    std::string shown;
    const struct {
        const char* name;
        EntityHandle model;
    } weapons[] = {{"Gun", level->Gun}, {"Bazooka", level->Bazooka}, {"Grenade", level->Grenade}};
    for (const auto& w : weapons)
        if (const Entity* e = w.model.get(); e && e->activeInHierarchy())
            shown += (shown.empty() ? "" : "+") + std::string(w.name);
    return shown;
}

// On level 1 the frame follows each weapon button, and a grenade's throw hands it back to the gun,
// which a release then fires.
TEST(WeaponFrame, FollowsTheWeaponButtonsAndTheReturnToTheGunAfterAThrow) {
    GameScreen game;
    game.start();
    EXPECT_EQ(framed(game), "Gun") << "at the start";
    EXPECT_EQ(held(game), "Gun") << "at the start";
    game.tap(kGrenade);
    EXPECT_EQ(framed(game), "Grenade");
    EXPECT_EQ(held(game), "Grenade");
    EXPECT_TRUE(game.shown(kBulletStrip)) << "a grenade is charged to the gun's bullets";
    game.drag(kAimFrom, kAimAtGround);
    game.ticks(1);
    EXPECT_EQ(framed(game), "Gun") << "right after the throw a release fires the gun";
    game.seconds(1.2f);
    EXPECT_EQ(framed(game), "Gun") << "after the return to the gun";
    EXPECT_EQ(held(game), "Gun") << "after the return to the gun";
    game.tap(paths::kBazooka);
    EXPECT_EQ(framed(game), "Bazooka");
    EXPECT_EQ(held(game), "Bazooka");
    EXPECT_TRUE(game.shown(kRocketStrip));
    game.tap(paths::kGun);
    EXPECT_EQ(framed(game), "Gun");
    EXPECT_EQ(held(game), "Gun");
    EXPECT_TRUE(game.shown(kBulletStrip));
}

// A level that starts with the bazooka (it gives no gun shots) frames the bazooka, puts it in the
// figure's hands and shows its rockets from the first frame, after each rocket, and after the
// refill that follows the last; a replay starts it the same way.
TEST(WeaponFrame, ALevelThatStartsWithTheBazookaFramesItThroughItsShotsAndTheRefill) {
    GameAssets assets;
    assets.levelsUpTo(1);
    assets.levelFrom(1, std::filesystem::path(CAROM_TEST_LEVELS) / "BazookaOnly.json");
    GameScreen game;
    game.useAssets(assets.root());
    game.start({.underFade = true});
    game.ticks(1);
    EXPECT_EQ(framed(game), "Bazooka") << "on the level's first frame";
    EXPECT_EQ(held(game), "Bazooka") << "on the level's first frame";
    game.start();
    EXPECT_EQ(framed(game), "Bazooka") << "in view";
    EXPECT_EQ(held(game), "Bazooka") << "in view";
    EXPECT_TRUE(game.shown(kRocketStrip));
    for (int shot = 0; shot < 2; ++shot) {
        game.drag(kAimFrom, {0.0f, 5.0f});
        game.seconds(1.2f);
        EXPECT_EQ(framed(game), "Bazooka") << "after rocket " << shot + 1;
        EXPECT_EQ(held(game), "Bazooka") << "after rocket " << shot + 1;
    }
    ASSERT_EQ(game.level()->countBulletBazooka, 0);
    game.tap(paths::kBazooka);  // advertising off: the refill is granted at once
    EXPECT_EQ(game.level()->countBulletBazooka, 2);
    EXPECT_EQ(framed(game), "Bazooka") << "after the refill";
    game.tap(paths::kReplay);
    game.seconds(1.5f);
    EXPECT_EQ(framed(game), "Bazooka") << "after a replay";
    EXPECT_EQ(held(game), "Bazooka") << "after a replay";
    EXPECT_TRUE(game.shown(kRocketStrip));
}

}  // namespace
}  // namespace carom::test
