/*
 * Checks how a level counts shots, rates a win and refills a weapon. The star table is a plain
 * call to rateLevel; the other tests run a level in the flow fixture, report shots and deaths
 * straight to LevelPlayer and read the outcome from the screen. The order of reports and waits
 * matters: a win falls due half a second after the last death, and the player's death counts only
 * before that moment.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ads/ads_system.h"
#include "engine/ads/scripted_ads_provider.h"
#include "engine/core/log.h"
#include "game/ads/bridge.h"
#include "game/flow/star_rating.h"
#include "tests/game/flow/flow_fixture.h"

namespace carom {
namespace {

struct RatingCase {
    int gunShots;
    int bazookaShots;
    int stars;
    float fill;
    const char* title;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RatingCase.
void PrintTo(const RatingCase& c, std::ostream* os) { *os << c.gunShots << " bullets and " << c.bazookaShots << " rockets fired"; }

class StarTable : public ::testing::TestWithParam<RatingCase> {};

// Three enemies: the gun shots beyond three and the bazooka shots decide.
TEST_P(StarTable, RatesTheWin) {
    const RatingCase& c = GetParam();
    // The first argument can be negative: 5 shots give 2 extra, but the row with 2 shots and 1
    // rocket gives -1 and still rates three stars.
    StarRating r = rateLevel(c.gunShots - 3, c.bazookaShots);
    EXPECT_EQ(r.stars, c.stars);
    EXPECT_FLOAT_EQ(r.fill, c.fill);
    EXPECT_EQ(r.title, c.title);
}

// The rows sit around the steps of the table. With 3 bullets, 2 rockets keep two stars, 3 or 4
// leave one and 5 leave none; with 6 bullets a single rocket takes the last star.
INSTANTIATE_TEST_SUITE_P(EveryRow, StarTable,
                         ::testing::Values(RatingCase{6, 0, 1, 0.35f, "So good!"},
                                           RatingCase{6, 1, 0, 0.0f, "Complete!"},
                                           RatingCase{5, 0, 2, 0.7f, "Awesome!"},
                                           RatingCase{4, 1, 2, 0.7f, "Awesome!"},
                                           RatingCase{4, 2, 1, 0.35f, "So good!"},
                                           RatingCase{3, 0, 3, 1.0f, "Fantastic!"},
                                           RatingCase{2, 1, 3, 1.0f, "Fantastic!"},
                                           RatingCase{3, 2, 2, 0.7f, "Awesome!"},
                                           RatingCase{3, 3, 1, 0.35f, "So good!"},
                                           RatingCase{3, 4, 1, 0.35f, "So good!"},
                                           RatingCase{3, 5, 0, 0.0f, "Complete!"}),
                         [](const ::testing::TestParamInfo<RatingCase>& p) {
                             return std::to_string(p.param.gunShots) + "_bullets_" +
                                    std::to_string(p.param.bazookaShots) + "_rockets";
                         });

class LevelRulesTest : public test::FlowTest {
protected:
    void SetUp() override {
        buildScreen();
        seconds(1.1f);
        ASSERT_NE(level(), nullptr);
    }
    // Reports the deaths with no time passing in between, so on return the win is pending and the
    // caller chooses what happens before it falls due.
    void killAll(LevelPlayer& lv) {
        for (int i = 0; i < lv.sumEnemy; ++i) lv.OnCountEnemyDie();
    }
};

TEST_F(LevelRulesTest, AWinDecisionWritesStarsAndTitleHalfASecondLater) {
    LevelPlayer& lv = *level();
    for (int i = 0; i < 3; ++i) lv.ChangeBullet();
    killAll(lv);
    seconds(0.45f);
    // isPlay turns true when the win is decided, so it is false while the decision is pending. The
    // reads at 0.45 s and 0.55 s bracket the half second.
    EXPECT_FALSE(lv.isPlay);
    seconds(0.1f);
    EXPECT_TRUE(lv.isPlay);
    EXPECT_EQ(screen->countStar, 3);
    EXPECT_FLOAT_EQ(screen->countFillAmount, 1.0f);
    EXPECT_EQ(text(screen->winPopup()->textTitleWin), "Fantastic!");
}

TEST_F(LevelRulesTest, TheLastGunShotEmptiesTheGunAndAVideoRefillsIt) {
    LevelPlayer& lv = *level();
    screen->colAfter = {0.5f, 0.5f, 0.5f, 1};
    for (int i = 0; i < 5; ++i) lv.ChangeBullet();
    EXPECT_EQ(text(screen->textGun), "0");
    EXPECT_FALSE(screen->listBullet[0].get()->activeSelf());
    EXPECT_TRUE(screen->imVideoGun.get()->activeSelf());
    EXPECT_EQ(screen->weaponFrameGun.get()->getComponent<Image>()->color, screen->colAfter);
    // A sixth shot from five bullets: the count behind the rating has to stay at 5, or presses on
    // an empty gun would cost stars.
    lv.ChangeBullet();
    EXPECT_EQ(lv.countBulletStar, 5) << "an empty gun charges nothing";
    // The empty gun's button offers a video; with one loaded the refill comes as it starts.
    auto provider = std::make_unique<ScriptedAdsProvider>();
    // Taken before the move, because the unique_ptr is empty afterwards while the object itself
    // stays where it is.
    ScriptedAdsProvider& ads = *provider;
    scene.system<AdsSystem>().setProvider(std::move(provider));
    scene.createEntity("Bridge").addComponent<Bridge>().units = AdUnitIds{"banner", "interstitial", "rewarded"};
    ticks(1);
    ASSERT_TRUE(ads.fill(AdFormat::Rewarded));
    ticks(1);
    screen->OnGun();
    EXPECT_EQ(ads.showCount(AdFormat::Rewarded), 1);
    EXPECT_EQ(text(screen->textGun), "5");
    EXPECT_TRUE(screen->listBullet[4].get()->activeSelf());
    EXPECT_FALSE(screen->imVideoGun.get()->activeSelf());
    EXPECT_EQ(screen->weaponFrameGun.get()->getComponent<Image>()->color, screen->colBefore);
}

TEST_F(LevelRulesTest, NothingIsChargedOnceTheTriggerStopsPlay) {
    LevelPlayer& lv = *level();
    LogCapture log;
    lv.Trigger();
    lv.ChangeBullet();
    lv.ChangeBulletBazooka();
    EXPECT_EQ(lv.countBullet, 5);
    EXPECT_EQ(lv.countBulletBazooka, 2);
    EXPECT_TRUE(log.contains("tessTrigger"));
}

TEST_F(LevelRulesTest, ThePlayersDeathBeforeTheDecisionLosesTheLevel) {
    LevelPlayer& lv = *level();
    killAll(lv);
    seconds(0.3f);
    screen->isDie = true;
    // The death comes 0.3 s after the last kill, ahead of the decision at 0.5 s. The reads below
    // are at 0.8 s, so a win still waiting would have shown by then.
    lv.CheckLose();
    seconds(0.5f);
    EXPECT_FALSE(screen->isWin);
    EXPECT_EQ(screen->countStar, 0);
}

TEST_F(LevelRulesTest, ALateDeathAfterTheWinKeepsTheLevelWon) {
    LevelPlayer& lv = *level();
    killAll(lv);
    seconds(0.6f);
    ASSERT_TRUE(screen->isWin);
    screen->isDie = true;
    lv.CheckLose();
    seconds(2.0f);
    EXPECT_TRUE(screen->popUpWin.get()->activeSelf());
    EXPECT_FALSE(screen->popUpLose.get()->activeSelf());
}

TEST_F(LevelRulesTest, AWinFallingDueInTheMenuIsDecidedOnceWhenPlayResumes) {
    LevelPlayer& lv = *level();
    LogCapture log;
    killAll(lv);
    seconds(0.2f);
    screen->BackMenuGamePlay();
    seconds(1.5f);
    // By now 1.7 s have passed since the last kill and the win is long due, yet the open menu
    // holds it back. Resuming must neither lose it nor decide it twice.
    EXPECT_FALSE(lv.isPlay);
    EXPECT_FALSE(screen->popUpWin.get()->activeSelf());
    screen->PlayCurrentLevel();
    seconds(2.5f);
    EXPECT_TRUE(lv.isPlay);
    EXPECT_TRUE(screen->popUpWin.get()->activeSelf());
    EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(), "Complete 01"), 1);
}

TEST_F(LevelRulesTest, TheInputGateOpensAfterAFifthOfASecond) {
    controller->RePlayLevel();
    ticks(1);
    // level() is asked anew after the replay, which puts another level in place; a pointer taken
    // before it would be stale.
    EXPECT_FALSE(level()->isAudio);
    seconds(0.2f);
    EXPECT_TRUE(level()->isAudio);
}

// FlowTest already is a googletest fixture, so the parameter comes through WithParamInterface;
// TestWithParam would add a second Test base. The screen is built in the test body, as the level
// has to be written first.
class BazookaRefillTest : public test::FlowTest, public ::testing::WithParamInterface<int> {};

// With ads off a refill comes at once; a level that gives no rockets has nothing to refill and
// must not ask the player to watch a video for nothing.
TEST_P(BazookaRefillTest, AnEmptyBazookaOffersAVideoOnlyWhenTheLevelGivesRockets) {
    const int rockets = GetParam();
    writeLevel(1, 3, 5, rockets);
    buildScreen();
    scene.createEntity("Bridge").addComponent<Bridge>().isLock = true;
    seconds(1.1f);
    LevelPlayer& lv = *level();
    for (int i = 0; i < rockets; ++i) lv.ChangeBulletBazooka();
    ASSERT_EQ(lv.countBulletBazooka, 0);
    LogCapture log;
    screen->OnBazooka();
    EXPECT_EQ(log.contains("ShowReward"), rockets > 0);
    EXPECT_EQ(lv.countBulletBazooka, rockets);
}

INSTANTIATE_TEST_SUITE_P(Rockets, BazookaRefillTest, ::testing::Values(0, 2),
                         [](const ::testing::TestParamInfo<int>& p) {
                             return std::to_string(p.param) + "_rockets_in_the_level";
                         });

}  // namespace
}  // namespace carom
