#include "game/player/grenade.h"

#include <gtest/gtest.h>

#include "tests/case_name.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/entity.h"
#include "engine/physics/body.h"
#include "game/audio/music_manager.h"
#include "game/enemies/parent_enemy.h"
#include "game/player/bullet_human.h"
#include "tests/game/player/player_scene.h"

namespace carom::test {
namespace {

constexpr const char* kBlast = "effectGrenade";

// The player of PlayerScene throwing the game's own grenade template.
class GrenadeTest : public PlayerScene {
protected:
    void SetUp() override {
        PlayerScene::SetUp();
        Entity& source = scene.createEntity("GameSounds");
        sounds = &source.addComponent<AudioSource>();
        MusicManager::Instance()->soundSource = source.handle();
        level->OnGrenade();
        openGates();
    }

    // The clip of the game sound that started since the last question, or "" if none did.
    std::string heardGameSound() {
        const std::string clip = sounds->isPlaying() ? sounds->clip().path : "";
        sounds->stop();
        return clip;
    }

    // The shoulder the arm turns about; the muzzle sits 0.93 units from it along the aim.
    Vec2 shoulder() const { return worldOf("ShoulderR/PivotR"); }

    // Press, hold and release at one world point, then the tick of the grenade's first frame.
    void throwAt(Vec2 aim) {
        press(aim);
        drag(aim);
        release(aim);
        run(1);
    }
    Grenade* grenade() const {
        for (Entity* e : bullets->children())
            if (auto* g = e->getComponent<Grenade>(); g && !e->removing()) return g;
        return nullptr;
    }
    Grenade& spawnGrenade(Vec2 at) {
        auto& g = part<Grenade>(spawn("Prefabs/Grenade", at, bullets));
        g.speed = 0;
        return g;
    }
    // Runs `ticks`, counting the grenade blasts that appear meanwhile.
    int blastsDuring(int ticks) {
        const std::size_t before = blasts_.size();
        for (int i = 0; i < ticks; ++i) {
            run(1);
            for (const Entity* e : bullets->children())
                if (e->name() == kBlast) blasts_.insert({e->handle().index(), e->handle().generation()});
        }
        return static_cast<int>(blasts_.size() - before);
    }
    // Ticks until the grenade's fuse is lit, at most `limit`; -1 if it never is.
    int ticksUntilArmed(const Grenade& g, int limit) {
        for (int i = 1; i <= limit; ++i) {
            run(1);
            if (g.isCollider) return i;
        }
        return -1;
    }
    int linesOf(const std::string& text) const {
        return static_cast<int>(std::count(log.lines().begin(), log.lines().end(), text));
    }

    AudioSource* sounds = nullptr;

private:
    std::set<std::pair<std::uint32_t, std::uint32_t>> blasts_;
};

struct Release {
    const char* name;
    float fromShoulder;  // how far to the right of the shoulder the pointer is let go
    bool dropped;
};

class GrenadeReleaseTest : public GrenadeTest, public ::testing::WithParamInterface<Release> {};

// The muzzle is 0.93 units out: let go within 1.2 units of it, the grenade is dropped.
TEST_P(GrenadeReleaseTest, NearTheMuzzleItDropsUnderStrongGravityElseItGlides) {
    const Vec2 aim = shoulder() + Vec2{GetParam().fromShoulder, 0};
    throwAt(aim);
    Grenade* g = grenade();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(level->countBullet, 4);
    const Body& body = part<Body>(g->entity());
    EXPECT_EQ(g->isCollision, GetParam().dropped);
    const Vec2 start = g->transform().position().xy();
    run(8);
    const Vec2 moved = g->transform().position().xy() - start;
    if (GetParam().dropped) {
        EXPECT_EQ(body.gravityScale(), 5);
        EXPECT_FALSE(body.freezeX() || body.freezeY() || body.freezeRotation());
        // Under gravity 1 it would have fallen less than 0.1 units in 8 ticks.
        EXPECT_LT(moved.y, -0.35f);
        EXPECT_NEAR(moved.x, 0, 0.01f);
    } else {
        EXPECT_TRUE(body.freezeX() && body.freezeY());
        EXPECT_NEAR(moved.x, g->speed * 8 / 60.0f, 0.01f);
        EXPECT_NEAR(moved.y, 0, 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(Releases, GrenadeReleaseTest,
                         ::testing::Values(Release{"AtTheMuzzle", 0.9f, true}, Release{"JustInside", 2.0f, true},
                                           Release{"JustOutside", 2.3f, false}, Release{"Far", 5.0f, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(GrenadeTest, ItGlidesToTheAimPointThenToItsMirrorAndIsGoneAfter15sWithoutABlast) {
    throwAt(shoulder() + Vec2{5, 0});
    Grenade* g = grenade();
    ASSERT_NE(g, nullptr);
    const Vec2 aim = worldOf(std::string(kWeapon) + "/PosTargetGrenade");
    EXPECT_NEAR(g->vMove.x, aim.x, 1e-3f);
    EXPECT_NEAR(g->vMove.y, aim.y, 1e-3f);
    // 2.5 units out at 7 units a second (22 ticks), then on towards the mirrored point.
    run(20);
    EXPECT_EQ(linesOf("tessTrigger"), 0);
    run(40);
    EXPECT_EQ(linesOf("tessTrigger"), 1);
    EXPECT_NEAR(g->vMove.y, -aim.y, 1e-3f);
    EXPECT_GT(g->transform().position().y, aim.y + 0.5f);
    EXPECT_NEAR(g->transform().position().x, aim.x, 1e-3f);
    // Its local down axis points at where it is going: straight up.
    EXPECT_NEAR(std::abs(wrapDegrees(g->transform().rotation())), 180, 0.01f);

    const EntityHandle handle = g->entity().handle();
    EXPECT_EQ(blastsDuring(15 * 60 - 62), 0);
    EXPECT_TRUE(handle.get());
    EXPECT_EQ(blastsDuring(4), 0);
    EXPECT_FALSE(handle.get());
}

class GrenadeRestTest : public GrenadeTest, public ::testing::WithParamInterface<float> {};

// Its mirror is (about) the same point: the grenade stays there, neither turning nor logging.
TEST_P(GrenadeRestTest, AnAimPointOnTheHorizontalAxisIsReachedAndRestedAt) {
    Grenade& g = spawnGrenade({1, 2});
    run(1);
    g.vMove = {3, GetParam(), 0};
    g.speed = 7;
    const float rotation = g.transform().rotation();
    run(120);
    EXPECT_NEAR(g.transform().position().x, 3, 1e-5f);
    EXPECT_NEAR(g.transform().position().y, GetParam(), 1e-5f);
    EXPECT_EQ(g.transform().rotation(), rotation);
    EXPECT_EQ(linesOf("tessTrigger"), 0);
}

INSTANTIATE_TEST_SUITE_P(Heights, GrenadeRestTest, ::testing::Values(0.0f, 0.03f, -0.0001f),
                         [](const auto& c) { return "y_" + test::caseNumber(c.param); });

TEST_F(GrenadeTest, AnAimPointAtItsOwnHeightIsReachedBeforeItTurnsBack) {
    Grenade& g = spawnGrenade({1, 2});
    run(1);
    g.vMove = {3, 2, 0};
    g.speed = 7;
    run(1);
    EXPECT_EQ(g.vMove.y, 2);
    run(30);
    EXPECT_EQ(linesOf("tessTrigger"), 1);
    EXPECT_EQ(g.vMove.y, -2);
    EXPECT_LT(g.transform().position().y, 2);
}

// Dropped at the muzzle onto a box top: the fuse is lit on touching it and burns 2 s, and a second
// box touched meanwhile does not set it off again.
TEST_F(GrenadeTest, OnABoxTopItExplodes2sLaterOnceAndASecondBoxDoesNotAddABlast) {
    const Vec2 muzzleDrop = shoulder() + Vec2{0.93f, 0};
    block("BoxTop", "boxU", muzzleDrop + Vec2{0, -0.8f}, {1, 0.4f});
    block("OtherBoxTop", "boxU", {3, -1}, {3, 0.4f});
    throwAt(muzzleDrop);
    heardGameSound();
    Grenade* g = grenade();
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(g->isCollision);
    const int armedAfter = ticksUntilArmed(*g, 60);
    ASSERT_GT(armedAfter, 0);
    EXPECT_EQ(heardGameSound(), "Audio/grenadeBounce");
    EXPECT_TRUE(log.contains("tessTrigger"));
    EXPECT_EQ(g->speed, 0);

    // Half a second on, it is lifted off this box and lands on the other.
    EXPECT_EQ(blastsDuring(30), 0);
    g->transform().setPosition({3, -0.55f});
    EXPECT_EQ(blastsDuring(88), 0);
    EXPECT_TRUE(g->isCollider);
    EXPECT_EQ(blastsDuring(4), 1);
    EXPECT_EQ(grenade(), nullptr);
    EXPECT_EQ(blastsDuring(180), 0);
}

struct Shot {
    const char* name;
    bool onBox;
};

class GrenadeShotTest : public GrenadeTest, public ::testing::WithParamInterface<Shot> {};

TEST_P(GrenadeShotTest, APlayerBulletSetsItOffAtOnce) {
    if (GetParam().onBox) block("BoxTop", "boxU", {1, -0.3f}, {1, 0.4f});
    Grenade& g = spawnGrenade({1, 0});
    run(2);
    EXPECT_EQ(g.isCollider, GetParam().onBox);
    auto& bullet = part<BulletHuman>(spawn("Prefabs/BulletHuman", {-1, 0}, bullets));
    bullet.Shoot({1, 0});
    int ticks = 0;
    while (grenade() && ticks < 20) {
        const int blasts = blastsDuring(1);
        ASSERT_EQ(blasts, grenade() ? 0 : 1);
        ++ticks;
    }
    EXPECT_EQ(grenade(), nullptr);
    // Two units at 30 a second: the blast comes on the tick of the touch, not 2 s later.
    EXPECT_LE(ticks, 6);
}

INSTANTIATE_TEST_SUITE_P(Grenades, GrenadeShotTest, ::testing::Values(Shot{"InFlight", false}, Shot{"Armed", true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(GrenadeTest, ThrownAtAnEnemyItsBlastKillsTheEnemyAndSetsOffACrate) {
    auto& enemy = part<ParentEnemy>(spawn("Prefabs/Enemy", {0.3f, -3.68f}, levelRoot));
    enemy.isMove = false;  // faces away from the player
    enemy.isIdle = true;
    const EntityHandle crate = spawn("Prefabs/TNT", {1.4f, -4}, levelRoot).handle();
    run(10);
    throwAt(shoulder() + Vec2{5, 0});
    heardGameSound();
    Grenade* g = grenade();
    ASSERT_NE(g, nullptr);
    const int armedAfter = ticksUntilArmed(*g, 60);
    ASSERT_GT(armedAfter, 0);
    EXPECT_TRUE(log.contains("tessTrigger1"));
    EXPECT_EQ(heardGameSound(), "Audio/grenadeHitEnemy");
    EXPECT_FALSE(enemy.isEnemyDie);
    EXPECT_EQ(blastsDuring(118), 0);
    EXPECT_TRUE(crate.get());
    EXPECT_EQ(blastsDuring(3), 1);
    run(30);
    EXPECT_TRUE(enemy.isEnemyDie);
    EXPECT_FALSE(crate.get());
}

}  // namespace
}  // namespace carom::test
