#include "game/flow/out_of_shots_pulse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/entity.h"
#include "engine/input/input.h"
#include "game/save/data_manager.h"
#include "tests/game/flow/game_screen.h"

namespace carom {
namespace {

using namespace test;

constexpr const char* kGunBadge = "MainHome/Canvas/ParentLevel/Gun/Video";
constexpr const char* kBazookaBadge = "MainHome/Canvas/ParentLevel/Bazooka/Video";
const std::vector<std::string> kPulsed = {kGunBadge, kBazookaBadge, paths::kReplay};
// Level 1's bullets fired upwards leave the level and last their nine seconds.
constexpr int kBulletLifeTicks = 9 * 60 + 30;

class OutOfShots : public ::testing::Test {
protected:
    void SetUp() override {
        g.start();
        for (const std::string& path : kPulsed) rest[path] = scaleOf(path);
    }

    Vec3 scaleOf(const std::string& path) { return g.scene().find(path)->transform().localScale(); }
    bool flying() { return !g.level()->parentBullet.get()->children().empty(); }

    // Level 1's three gun shots, fired up out of the level so that the enemy lives.
    void spendEveryShot() {
        for (int shot = 0; shot < 3; ++shot) g.drag({-3.0f, -2.5f}, {-2.8f, 5.0f});
        ASSERT_EQ(g.level()->countBullet, 0);
        ASSERT_TRUE(flying());
    }
    void untilNothingFlies() {
        for (int t = 0; t < kBulletLifeTicks && flying(); ++t) g.ticks(1);
        ASSERT_FALSE(flying());
        ASSERT_EQ(g.level()->countEnemy, 1);
    }

    // The largest scale `path` reaches over `ticks`, in x.
    float largestOver(const std::string& path, int ticks) {
        float largest = 0;
        for (int t = 0; t < ticks; ++t) {
            g.ticks(1);
            largest = std::max(largest, scaleOf(path).x);
        }
        return largest;
    }
    void expectAllAtRest(const std::string& when) {
        for (int t = 0; t < 60; ++t) {
            g.ticks(1);
            for (const std::string& path : kPulsed) ASSERT_EQ(scaleOf(path), rest[path]) << path << " " << when;
        }
    }

    GameScreen g;
    std::map<std::string, Vec3> rest;
};

TEST_F(OutOfShots, ThePulseWaitsForTheLastBulletThenLoopsOnTheShownWays) {
    spendEveryShot();
    EXPECT_TRUE(g.shown(kGunBadge));
    g.seconds(2.0f);
    ASSERT_TRUE(flying());
    expectAllAtRest("while the last bullets fly");

    untilNothingFlies();
    // Grows to the press size (110 %) and back, again and again.
    for (int beat = 0; beat < 3; ++beat) {
        EXPECT_NEAR(largestOver(paths::kReplay, 36), 1.1f, 0.005f) << beat;
        EXPECT_LT(scaleOf(paths::kReplay).x, 1.01f) << beat;
        EXPECT_EQ(scaleOf(kGunBadge), scaleOf(paths::kReplay));
    }
    // The bazooka held no shots in this level: its badge is not shown and not pulsed.
    EXPECT_FALSE(g.shown(kBazookaBadge));
    EXPECT_EQ(scaleOf(kBazookaBadge), rest[kBazookaBadge]);
}

TEST_F(OutOfShots, EachWayOutStopsThePulseAtTheRestScale) {
    struct WayOut {
        const char* name;
        std::function<void(GameScreen&)> act;
        std::function<bool(GameScreen&)> done;
    };
    const std::vector<WayOut> ways = {
        {"refill", [](GameScreen& s) { s.tap(paths::kGun); },
         [](GameScreen& s) { return s.level()->countBullet == 3 && !s.shown(kGunBadge); }},
        {"replay", [](GameScreen& s) { s.tap(paths::kReplay); },
         [](GameScreen& s) { return s.levelNumber() == 1 && s.level()->countBullet == 3; }},
        {"skip", [](GameScreen& s) { s.tap(paths::kSkip); }, [](GameScreen& s) { return s.levelNumber() == 2; }},
        {"lost", [](GameScreen& s) {
             s.key(Key::Right, true);
             for (int t = 0; t < 600 && !s.screen().isDie; ++t) s.ticks(1);
             s.key(Key::Right, false);
         },
         [](GameScreen& s) { return s.screen().isDie; }},
    };
    for (const WayOut& way : ways) {
        DataManager::setCurrentLevel(1);
        g.restart();
        spendEveryShot();
        untilNothingFlies();
        // Mid-pulse, so the press and the level change start away from rest.
        g.ticks(10);
        ASSERT_GT(scaleOf(paths::kReplay).x, 1.02f) << way.name;
        way.act(g);
        g.seconds(1.5f);
        EXPECT_TRUE(way.done(g)) << way.name;
        expectAllAtRest(way.name);
    }
}

TEST_F(OutOfShots, AReplayPressWhenTheWayOutArrivesStillEndsAtRest) {
    spendEveryShot();
    untilNothingFlies();
    g.ticks(10);
    // The press starts mid-pulse; a refill lands (a video closing) before it has ended.
    Input& input = g.scene().system<Input>();
    for (PointerAction action : {PointerAction::Down, PointerAction::Up}) {
        input.queue(PointerEvent{action, g.middleOf(paths::kReplay)});
        g.ticks(1);
    }
    g.level()->RewardBullet();
    g.screen().OnColorGunBefore();
    g.seconds(1.5f);
    expectAllAtRest("after a press overtaken by a refill");
}

}  // namespace
}  // namespace carom
