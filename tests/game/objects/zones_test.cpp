#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/entity.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "game/objects/collider_blood.h"
#include "game/objects/collider_box.h"
#include "game/objects/destroy_item.h"
#include "game/player/aim_rig.h"
#include "game/player/human_move.h"
#include "game/save/data_manager.h"
#include "tests/engine/physics/physics_scene.h"
#include "tests/game/flow/game_screen.h"
#include "tests/game/objects/effect_scene.h"

namespace carom::test {
namespace {

constexpr const char* kStoppedNotice = "MainHome/Canvas/textLevelStopped";

// Level 1 with a zone of ours set into it. The player stands on the step (top y = -3, right edge
// x = -1.7); the enemy stands on the floor (top y = -5.2) at x = 2.8.
class ZonesInLevel : public ::testing::Test {
protected:
    void SetUp() override {
        g.start();
        enemy = g.level()->entity().findChild("Enemy1");
        player = g.level()->entity().findChild("Player");
        ASSERT_NE(enemy, nullptr);
        ASSERT_NE(player, nullptr);
    }

    Entity& place(const std::string& path, Vec2 at) {
        Entity* e = Assets::current()->instantiate(g.scene(), path, &g.level()->entity());
        if (!e) throw std::runtime_error("no template " + path);
        e->transform().setPosition(at);
        return *e;
    }

    GameScreen g;
    Entity* enemy = nullptr;
    Entity* player = nullptr;
};

TEST_F(ZonesInLevel, AnEnemyInAKillZoneIsGoneAndItsDeathWinsTheLevel) {
    const EntityHandle gone = enemy->handle();
    place("Prefabs/KillZone", {2.8f, -5.1f});
    g.ticks(2);
    EXPECT_FALSE(gone);
    EXPECT_EQ(g.level()->countEnemy, 0);
    ASSERT_TRUE(g.runUntilDecided(120));
    EXPECT_EQ(g.level()->outcome(), LevelPlayer::Outcome::Won);
    g.seconds(2);
    EXPECT_TRUE(g.shown(paths::kWinPopup));
}

// The player walks off the step into a pit: the figure is gone at once, the lose popup follows,
// and the screen's controls, pressed meanwhile, reach no removed figure. Replay brings a new one.
TEST_F(ZonesInLevel, ThePlayerFallingIntoAKillZoneLosesAndNothingHoldsTheFigure) {
    g.scene().destroy(*enemy);  // nothing shoots the walking player
    place("Prefabs/KillZone", {-0.9f, -5.1f});
    const EntityHandle figure = player->handle();
    g.key(Key::Right, true);
    for (int t = 0; t < 300 && figure; ++t) g.ticks(1);
    g.key(Key::Right, false);
    ASSERT_FALSE(figure) << "the player never reached the pit";
    EXPECT_EQ(HumanMove::instance, nullptr);
    EXPECT_EQ(AimRig::instance, nullptr);
    EXPECT_TRUE(g.screen().isDie);
    EXPECT_EQ(g.level()->outcome(), LevelPlayer::Outcome::Lost);

    for (const char* control : {paths::kGun, paths::kBazooka, paths::kReplay, paths::kSkip})
        g.tap(control);
    g.key(Key::Left, true);
    g.drag(level1::kAimFrom, level1::kAimAtEnemy);
    g.key(Key::Left, false);
    g.seconds(0.2f);
    EXPECT_TRUE(g.screen().isLose);
    g.seconds(2);
    ASSERT_TRUE(g.shown(paths::kLosePopup));

    g.tap(paths::kLoseReplay);
    g.seconds(1.5f);
    ASSERT_NE(HumanMove::instance, nullptr);
    EXPECT_FALSE(HumanMove::instance->dead());
    EXPECT_EQ(g.level()->outcome(), LevelPlayer::Outcome::Open);
}

// An item dropped into the goal zone stops play: the level takes no shot, says so on the screen,
// and each way on (replay, skip) still works and clears the notice.
TEST_F(ZonesInLevel, AnItemInTheTriggerStopsPlayAndTheScreenOffersTheWaysOn) {
    struct WayOn {
        const char* name;
        const char* control;
        int level;
    };
    for (const WayOn& way : {WayOn{"replay", paths::kReplay, 1}, WayOn{"skip", paths::kSkip, 2}}) {
        SCOPED_TRACE(way.name);
        DataManager::setCurrentLevel(1);
        g.restart();
        g.seconds(0.5f);
        EXPECT_FALSE(g.shown(kStoppedNotice));
        place("Prefabs/ItemTrigger", {0.0f, -4.6f});
        place("Prefabs/Item", {0.0f, -3.0f});
        g.seconds(1);
        EXPECT_TRUE(g.log.contains("tesssssss"));
        EXPECT_TRUE(g.log.contains("tessTrigger"));
        EXPECT_TRUE(g.level()->isPlay);
        EXPECT_TRUE(g.shown(kStoppedNotice));
        EXPECT_EQ(g.text(std::string(kStoppedNotice) + "/Text"), "Level stopped: replay or skip");

        const int shots = g.level()->countBullet;
        g.drag(level1::kAimFrom, level1::kAimAtEnemy);
        g.seconds(0.5f);
        EXPECT_EQ(g.level()->countBullet, shots) << "a stopped level takes no shot";

        g.tap(way.control);
        g.seconds(1.5f);
        EXPECT_EQ(g.levelNumber(), way.level);
        EXPECT_FALSE(g.level()->isPlay);
        EXPECT_FALSE(g.shown(kStoppedNotice));
    }
}

class MarkZones : public EffectScene {
protected:
    // A weightless body with the tag, flying at `velocity` through what lies ahead.
    Entity& mover(const std::string& tag, Vec2 at, Vec2 velocity) {
        Entity& e = scene.createEntity(tag);
        e.setTag(tag);
        e.transform().setPosition(at);
        auto& body = e.addComponent<Body>();
        body.setGravityScale(0);
        body.setVelocity(velocity);
        e.addComponent<BoxCollider>().setSize({0.2f, 0.2f});
        return e;
    }
};

TEST_F(MarkZones, ABulletThroughABloodSpotLeavesAMarkBesideItUnderItsParent) {
    Entity& host = scene.createEntity("Host");
    host.transform().setPosition({1, 1});
    Entity& spot = trigger("Spot", "Untagged", {0, 0}, {0.4f, 0.4f});
    spot.setParent(&host, false);
    spot.transform().setLocalPosition({0.5f, 0.2f, 0});
    spot.addComponent<ColliderBlood>();
    for (const char* tag : {"box", "bullet"}) mover(tag, {-1, 1.2f}, {20, 0});
    run(20);
    ASSERT_EQ(countNamed("Blood"), 1) << "only the bullet bleeds";
    Entity* mark = host.findChild("Blood");
    ASSERT_NE(mark, nullptr);
    EXPECT_NEAR(mark->transform().position().x, 1.5f, 1e-4f);
    EXPECT_NEAR(mark->transform().position().y, 1.2f, 1e-4f);
}

TEST_F(MarkZones, ABoxClearsABoxMarkerAndAnItemClearsAnItemMarker) {
    struct Case {
        const char* tag;
        bool boxMarkerGone;
        bool itemMarkerGone;
    };
    float y = 0;
    for (const Case& c : {Case{"box", true, false}, Case{"item", false, true}, Case{"bullet", false, false}}) {
        SCOPED_TRACE(c.tag);
        y += 3;
        Entity& boxMarker = trigger("BoxMarker", "Untagged", {0, y}, {0.4f, 0.4f});
        boxMarker.addComponent<ColliderBox>();
        Entity& itemMarker = trigger("ItemMarker", "Untagged", {1, y}, {0.4f, 0.4f});
        itemMarker.addComponent<DestroyItem>();
        const EntityHandle boxHandle = boxMarker.handle(), itemHandle = itemMarker.handle();
        mover(c.tag, {-1, y}, {20, 0});
        run(20);
        EXPECT_EQ(!boxHandle, c.boxMarkerGone);
        EXPECT_EQ(!itemHandle, c.itemMarkerGone);
    }
}

}  // namespace
}  // namespace carom::test
