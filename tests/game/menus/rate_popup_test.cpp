#include "game/menus/rate_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/input/pointer_event.h"
#include "engine/platform/web_address.h"
#include "game/menus/rate_controller.h"
#include "game/save/data_manager.h"
#include "tests/game/flow/game_screen.h"
#include "tests/game/menus/rate_prompt.h"

namespace carom {
namespace {

using namespace test;

// The store page goes to a stand-in opener that records it.
class RatePrompt : public ::testing::Test {
public:
    void SetUp() override {
        previous = setUrlLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override { setUrlLauncher(previous); }

    std::string storePage() const { return Assets::current()->settings().value("links", "storePage", ""); }
    void press(Key k) {
        g.key(k, true);
        g.key(k, false);
    }
    // The prompt of a win at `level`, open and grown in.
    void openAt(int level) {
        rate::win(g, level);
        g.seconds(0.5f);
        ASSERT_TRUE(g.shown(rate::kPrompt));
    }
    int chosenStars() { return RateController::instance->ratePopup.get()->getComponent<RatePopup>()->k; }
    std::vector<std::string> starSprites() {
        std::vector<std::string> sprites;
        for (int n = 1; n <= 5; ++n) sprites.push_back(rate::spriteOf(g, rate::star(n)));
        return sprites;
    }

    GameScreen g;
    UrlLauncher previous;
    std::vector<std::string> opened;
};

// A first win of level 5, played through: the prompt comes before the win popup, which waits
// for it to close however long that takes, and then follows on its usual road.
TEST_F(RatePrompt, OnAFirstWinOfLevelFiveTheWinPopupWaitsForThePromptsClose) {
    DataManager::setCurrentLevel(5);
    DataManager::setLastLevel(5);
    g.start({.replay = solutionOf(5)});
    ASSERT_EQ(g.levelNumber(), 5);
    ASSERT_TRUE(g.runUntilDecided(900));
    ASSERT_TRUE(g.screen().isWin);
    const int stars = g.screen().countStar;
    g.seconds(0.2f);
    ASSERT_TRUE(g.shown(rate::kPrompt));
    EXPECT_EQ(rate::storedRateLevel(g), 5);
    g.seconds(10.0f);
    EXPECT_FALSE(g.shown(paths::kWinPopup));
    EXPECT_FALSE(g.log.contains("Complete 05"));
    EXPECT_EQ(DataManager::Stars(5), stars) << "the stars are stored when the win is decided";
    EXPECT_EQ(DataManager::LastLevel(), 6);

    // The veil takes the taps meant for the controls under it.
    LevelPlayer* won = g.level();
    g.tap(paths::kReplay);
    g.seconds(1.2f);
    EXPECT_EQ(g.level(), won);
    EXPECT_TRUE(g.screen().playBlocked());

    g.tap(rate::star(2));
    g.tap(rate::kRate);
    EXPECT_GT(rate::scaleOf(g, rate::kThanks), 0.0f) << "the thanks grow in at once";
    g.seconds(1.0f);
    EXPECT_TRUE(g.shown(rate::kPrompt));
    g.seconds(0.2f);
    EXPECT_FALSE(g.shown(rate::kPrompt));
    EXPECT_TRUE(g.log.contains("Complete 05"));
    EXPECT_EQ(DataManager::Stars(5), stars);
    g.seconds(0.8f);
    EXPECT_FALSE(g.shown(paths::kWinPopup));
    g.seconds(0.3f);
    EXPECT_TRUE(g.shown(paths::kWinPopup));
    EXPECT_FALSE(g.shown(rate::kPanel)) << "the dim has faded out";
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(rate::storedHasRate(g), -1);

    // Won again, level 5 asks no more: the win popup comes on its own.
    g.tap(paths::kWinReplay);
    g.seconds(1.5f);
    g.screen().isWin = false;
    rate::win(g, 5);
    g.seconds(1.1f);
    EXPECT_FALSE(g.shown(rate::kPrompt));
    EXPECT_TRUE(g.shown(paths::kWinPopup));
}

struct QuitCase {
    // The levels the game has (0: the game's own), and LastLevel before and after the win.
    int levels;
    int lastBefore;
    int lastAfter;
    const char* name;
};

class QuitDuringPrompt : public ::testing::TestWithParam<QuitCase> {};

// A player who quits while the prompt after level 5's win is open keeps the win: its stars and
// the level it opens are stored before the prompt, and a level already passed stays passed.
TEST_P(QuitDuringPrompt, TheWinIsKept) {
    const QuitCase c = GetParam();
    test::GameAssets assets;
    GameScreen g;
    if (c.levels > 0) {
        assets.levelsUpTo(c.levels);
        g.useAssets(assets.root());
    }
    DataManager::setCurrentLevel(5);
    DataManager::setLastLevel(c.lastBefore);
    g.start({.replay = solutionOf(5)});
    ASSERT_EQ(g.levelNumber(), 5);
    ASSERT_TRUE(g.runUntilDecided(900));
    ASSERT_TRUE(g.screen().isWin);
    g.seconds(0.5f);
    ASSERT_TRUE(g.shown(rate::kPrompt));
    EXPECT_FALSE(g.shown(paths::kWinPopup));

    // A second run of the game over the same store, with no input of its own.
    g.start();
    EXPECT_EQ(g.levelNumber(), 5);
    EXPECT_EQ(DataManager::Stars(5), 3);
    EXPECT_EQ(g.store().getInt("lv6", -1), 3) << "level 5's key";
    EXPECT_EQ(DataManager::LastLevel(), c.lastAfter);
    EXPECT_EQ(rate::storedRateLevel(g), 5);
    g.seconds(0.5f);
    EXPECT_FALSE(g.shown(rate::kPrompt));
}

INSTANTIATE_TEST_SUITE_P(Cases, QuitDuringPrompt,
                         ::testing::Values(QuitCase{5, 5, 5, "lastOfFive"}, QuitCase{0, 5, 6, "firstWin"},
                                           QuitCase{0, 9, 9, "replayOfAPassedLevel"}),
                         [](const ::testing::TestParamInfo<QuitCase>& p) { return p.param.name; });

struct Rating {
    int stars;
    // Chooses `stars` as a player would: taps, digits or arrows.
    std::function<void(RatePrompt&)> choose;
    const char* how;
};

// Each rating and way to give it: four and five open the store page, log "Rate", store the flag
// and end the prompting; one to three only thank, and the next milestone asks again.
TEST_F(RatePrompt, FourOrFiveStarsOpenTheStorePageAndEndThePrompting) {
    const std::vector<Rating> ratings = {
        {1,
         [](RatePrompt& t) {
             t.g.tap(rate::star(1));
             t.g.tap(rate::kRate);
         },
         "tap 1, rate"},
        {2,
         [](RatePrompt& t) {
             t.press(Key::Digit2);
             t.press(Key::Enter);
         },
         "key 2, Enter"},
        {3,
         [](RatePrompt& t) {
             for (int i = 0; i < 3; ++i) t.press(Key::Right);
             t.press(Key::Enter);
         },
         "right three times, Enter"},
        {4, [](RatePrompt& t) { t.g.tap(rate::star(4)); }, "tap 4"},
        {5, [](RatePrompt& t) { t.press(Key::Digit5); }, "key 5"},
        {4,
         [](RatePrompt& t) {
             for (int i = 0; i < 4; ++i) t.press(Key::Right);
         },
         "right four times"},
    };
    for (const Rating& r : ratings) {
        SCOPED_TRACE(r.how);
        opened.clear();
        g.log.clear();
        g.store().setInt(RateController::RateLevelKey, 5);
        g.store().setBool(RateController::HasRateKey, false);
        g.start();
        openAt(12);
        r.choose(*this);
        const bool high = r.stars >= 4;
        EXPECT_EQ(opened, high ? std::vector<std::string>{storePage()} : std::vector<std::string>{});
        EXPECT_EQ(g.log.contains("Rate"), high);
        EXPECT_EQ(rate::storedHasRate(g), high ? 1 : 0);
        EXPECT_EQ(rate::storedRateLevel(g), 12);
        g.seconds(1.5f);
        EXPECT_FALSE(g.shown(rate::kPrompt));
        g.seconds(1.2f);
        EXPECT_TRUE(g.shown(paths::kWinPopup));

        g.restart();
        for (int level : {25, 45}) {
            rate::playing(g, level);
            EXPECT_EQ(RateController::instance->CheckRateStatus(), !high) << level;
        }
    }
}

// Five stars thank 0.2 s later, and the win popup follows the thanks' 1.1 s.
TEST_F(RatePrompt, AHighRatingThanksAFifthOfASecondLater) {
    g.start();
    openAt(5);
    g.tap(rate::star(5));
    // The star is chosen as its press animation ends, two ticks before the tap's own end.
    g.seconds(0.15f);
    EXPECT_EQ(rate::scaleOf(g, rate::kThanks), 0.0f);
    g.ticks(3);
    EXPECT_GT(rate::scaleOf(g, rate::kThanks), 0.0f);
    EXPECT_EQ(std::count(g.log.lines().begin(), g.log.lines().end(), "Rate"), 1);
    // Presses after the rating was sent send nothing more.
    press(Key::Digit4);
    press(Key::Enter);
    EXPECT_EQ(std::count(g.log.lines().begin(), g.log.lines().end(), "Rate"), 1);
    EXPECT_EQ(opened.size(), 1u);
    g.seconds(1.2f);
    EXPECT_FALSE(g.shown(rate::kPrompt));
    g.seconds(1.1f);
    EXPECT_TRUE(g.shown(paths::kWinPopup));
}

// Rate with no star: the nudge shows for 1.1 s with its hint, the stars come back, and nothing is
// stored or opened; the prompt waits for a choice.
TEST_F(RatePrompt, RateWithoutAStarNudgesAndTheStarsComeBack) {
    g.start();
    openAt(5);
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Enter" : "tap");
        if (byKey)
            press(Key::Enter);
        else
            g.tap(rate::kRate);
        g.seconds(0.4f);
        EXPECT_FLOAT_EQ(rate::scaleOf(g, rate::kNudge), 1.0f);
        EXPECT_TRUE(g.shown(rate::kNudgeHint));
        EXPECT_LT(rate::scaleOf(g, rate::kCard), 0.01f);
        g.seconds(1.1f);
        EXPECT_EQ(rate::scaleOf(g, rate::kNudge), 0.0f);
        EXPECT_FALSE(g.shown(rate::kNudgeHint));
        EXPECT_FLOAT_EQ(rate::scaleOf(g, rate::kCard), 1.0f);
        EXPECT_TRUE(g.shown(rate::kPrompt));
    }
    EXPECT_EQ(rate::storedHasRate(g), -1);
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(g.shown(paths::kWinPopup));
}

// The stars show the choice: three then one lights one star, and the arrows step down as well as up.
TEST_F(RatePrompt, TheStarsShowTheChoice) {
    g.start();
    openAt(5);
    using S = std::vector<std::string>;
    const std::string c = rate::kChosen, e = rate::kEmpty;
    EXPECT_EQ(starSprites(), (S{e, e, e, e, e}));
    g.tap(rate::star(3));
    EXPECT_EQ(chosenStars(), 3);
    EXPECT_EQ(starSprites(), (S{c, c, c, e, e}));
    g.tap(rate::star(1));
    EXPECT_EQ(chosenStars(), 1);
    EXPECT_EQ(starSprites(), (S{c, e, e, e, e}));
    press(Key::Right);
    press(Key::Right);
    press(Key::Left);
    EXPECT_EQ(chosenStars(), 2);
    EXPECT_EQ(starSprites(), (S{c, c, e, e, e}));
    press(Key::Left);
    press(Key::Left);
    EXPECT_EQ(chosenStars(), 1) << "the arrows never take the last star away";
}

// Closing the prompt from its control or with Escape opens the win popup; the next prompt starts
// afresh on empty stars, growing in.
TEST_F(RatePrompt, ItsCloseControlAndEscapeCloseItAndTheWinPopupFollows) {
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Escape" : "close control");
        g.store().setInt(RateController::RateLevelKey, 0);
        g.start();
        openAt(5);
        g.tap(rate::star(2));
        if (byKey)
            press(Key::Escape);
        else
            g.tap(rate::kClose);
        EXPECT_FALSE(g.shown(rate::kPrompt));
        EXPECT_EQ(rate::scaleOf(g, rate::kCard), 0.0f);
        g.seconds(1.1f);
        EXPECT_TRUE(g.shown(paths::kWinPopup));
        EXPECT_EQ(rate::storedHasRate(g), -1);
        press(Key::Escape);
        g.seconds(1.0f);
        EXPECT_EQ(std::count(g.log.lines().begin(), g.log.lines().end(), "Complete 05"), 1)
            << "a second Escape does not open a second win popup";

        g.screen().isWin = false;
        rate::win(g, 12);
        g.ticks(7);
        ASSERT_TRUE(g.shown(rate::kPrompt));
        EXPECT_EQ(starSprites(), std::vector<std::string>(5, rate::kEmpty));
        EXPECT_LT(rate::scaleOf(g, rate::kCard), 0.5f) << "it grows in again";
        g.log.clear();
    }
}

// While the prompt is open the arrows choose stars and do not walk the player.
TEST_F(RatePrompt, TheArrowsDoNotWalkThePlayerWhileItIsOpen) {
    g.start();
    openAt(5);
    Entity* man = g.level()->Human.get();
    const float x = man->transform().position().x;
    g.key(Key::Right, true);
    g.seconds(1.0f);
    g.key(Key::Right, false);
    EXPECT_FLOAT_EQ(man->transform().position().x, x);
    EXPECT_EQ(chosenStars(), 1);
}

}  // namespace
}  // namespace carom
