#include <gtest/gtest.h>

#include <string>

#include "engine/core/entity.h"
#include "engine/ui/image.h"
#include "tests/game/flow/game_screen.h"

namespace carom {
namespace {

using test::GameScreen;
namespace paths = test::paths;
using namespace test::level1;

struct Weapon {
    const char* name;
    const char* button;
    const char* strip;
    const char* frame;
    const char* badge;
    const char* field;
    // Where the shots go: the gun's at the floor, the rockets far from the player, up the level.
    Vec2 aim;
};

const Weapon kWeapons[] = {
    {"gun", paths::kGun, "MainHome/Canvas/ParentLevel/ScrollViewBullet", "MainHome/Canvas/ParentLevel/Gun/Frame",
     "MainHome/Canvas/ParentLevel/Gun/Video", "sumBullet", kAimAtGround},
    {"bazooka", paths::kBazooka, "MainHome/Canvas/ParentLevel/ScrollViewBazooka",
     "MainHome/Canvas/ParentLevel/Bazooka/Frame", "MainHome/Canvas/ParentLevel/Bazooka/Video", "sumBulletBazooka",
     {0.0f, 5.0f}},
};

class HudAmmo : public ::testing::TestWithParam<Weapon> {
protected:
    int iconsShown() {
        int n = 0;
        for (Entity* icon : game.scene().find(GetParam().strip)->children()) n += icon->activeSelf();
        return n;
    }
    bool emptyLook() {
        const Color frame = game.scene().find(GetParam().frame)->getComponent<Image>()->color;
        return game.shown(GetParam().badge) && frame == game.screen().colAfter;
    }
    GameScreen game;
};

// Level 1 with four shots of the weapon: one icon per shot left at the start, after each shot and
// after the refill; the empty look with its video offer only once the last shot is gone.
TEST_P(HudAmmo, ShowsOneIconPerShotLeft) {
    const Weapon& w = GetParam();
    test::GameAssets assets;
    assets.levelWith(1, 1, w.field, 4);
    game.useAssets(assets.root());
    game.start();
    game.tap(w.button);
    game.seconds(0.3f);
    ASSERT_TRUE(game.shown(w.strip));
    EXPECT_EQ(iconsShown(), 4) << "at the start";
    EXPECT_FALSE(emptyLook());
    for (int left = 3; left >= 0; --left) {
        game.drag(kAimFrom, w.aim);
        game.seconds(1.2f);
        EXPECT_EQ(iconsShown(), left) << "after a shot";
        EXPECT_EQ(emptyLook(), left == 0) << left << " left";
    }
    ASSERT_FALSE(game.screen().isDie) << "the shots at the ground spared the player";
    // Advertising off: the refill is granted at once.
    game.tap(w.button);
    game.seconds(0.3f);
    EXPECT_EQ(iconsShown(), 4) << "after the refill";
    EXPECT_FALSE(emptyLook());
}

INSTANTIATE_TEST_SUITE_P(Weapons, HudAmmo, ::testing::ValuesIn(kWeapons),
                         [](const ::testing::TestParamInfo<Weapon>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace carom
