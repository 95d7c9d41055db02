#include "game/menus/rate_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/entity.h"
#include "engine/ui/ui_rect.h"
#include "game/save/data_manager.h"
#include "game/util/widgets.h"
#include "tests/game/flow/game_screen.h"
#include "tests/game/menus/rate_prompt.h"

namespace carom {
namespace {

using namespace test;

struct Decision {
    int level;
    int rateLevel;  // stored before the win; -1: never written
    bool hasRate;
    bool prompts;
};

// Which wins bring the prompt: the milestones 5, 12, 25 and 45 only, each once, in increasing
// order, and none once the player has rated with four or five stars.
TEST(RateControllerDecision, OnlyAtAMilestoneAboveTheLastOneAskedAndBeforeAHighRating) {
    const std::vector<Decision> decisions = {
        {5, -1, false, true},   {12, 5, false, true},   {25, 12, false, true},  {45, 25, false, true},
        {12, -1, false, true},  {45, 5, false, true},   {5, 5, false, false},   {12, 25, false, false},
        {45, 45, false, false}, {25, 12, true, false},  {5, -1, true, false},   {1, -1, false, false},
        {6, -1, false, false},  {13, 12, false, false}, {44, 25, false, false}, {50, 45, false, false},
    };
    GameScreen g;
    for (const Decision& d : decisions) {
        SCOPED_TRACE("level " + std::to_string(d.level) + " after " + std::to_string(d.rateLevel));
        g.store().setInt(RateController::RateLevelKey, d.rateLevel < 0 ? 0 : d.rateLevel);
        g.store().setBool(RateController::HasRateKey, d.hasRate);
        g.start();
        rate::playing(g, d.level);
        EXPECT_EQ(RateController::instance->CheckRateStatus(), d.prompts);
        EXPECT_EQ(rate::storedRateLevel(g), d.prompts ? d.level : std::max(d.rateLevel, 0));
        EXPECT_EQ(rate::storedHasRate(g), d.hasRate ? 1 : 0) << "the decision never writes the flag";
        g.seconds(0.5f);
        EXPECT_EQ(g.shown(rate::kPrompt), d.prompts);
    }
}

// The prompt opens a tenth of a second after the decision, over a panel dimmed to 190/255.
TEST(RateControllerDecision, ThePromptOpensATenthOfASecondLaterOverTheDimmedPanel) {
    GameScreen g;
    g.start();
    rate::win(g, 12);
    EXPECT_FALSE(g.shown(rate::kPrompt));
    g.ticks(5);
    EXPECT_FALSE(g.shown(rate::kPrompt));
    g.ticks(2);
    EXPECT_TRUE(g.shown(rate::kPrompt));
    EXPECT_TRUE(g.shown(rate::kPanel));
    g.seconds(0.4f);
    EXPECT_FLOAT_EQ(imageAlpha(g.scene().find(rate::kPanel)->handle()), 190.0f / 255.0f);
    EXPECT_FLOAT_EQ(rate::scaleOf(g, rate::kCard), 1.0f) << "the card has grown in";
}

// A prompt that cannot be built leaves the win to its popup, at the win popup's usual time.
TEST(RateControllerDecision, APromptThatCannotBeBuiltOpensTheWinPopupAtOnce) {
    for (const std::string path : {"UI/NoSuchPrompt", "UI/DemoRow"}) {
        SCOPED_TRACE(path);
        GameScreen g;
        DataManager::setCurrentLevel(5);
        DataManager::setLastLevel(5);
        g.start({.replay = solutionOf(5)});
        ASSERT_EQ(g.levelNumber(), 5);
        RateController::instance->popupTemplate = {path};
        ASSERT_TRUE(g.runUntilDecided(900));
        ASSERT_TRUE(g.screen().isWin);
        EXPECT_TRUE(g.log.contains("Complete 05")) << "the win popup's road started at once";
        g.seconds(1.1f);
        EXPECT_TRUE(g.shown(paths::kWinPopup));
        EXPECT_FALSE(g.shown(rate::kPrompt));
        EXPECT_FALSE(g.shown(rate::kPanel));
        EXPECT_EQ(rate::storedRateLevel(g), -1) << "an unseen prompt is still due";
        bool named = false;
        for (const std::string& line : g.log.lines())
            named |= line.find('"' + path + '"') != std::string::npos;
        EXPECT_TRUE(named) << "a log line names the template";
    }
}

// The dimming panel's fades: in to 190/255 over 0.2 s or 150/255 over 0.1 s, out from where it
// stands over 0.2 s, and then hidden.
TEST(RateControllerPanel, FadesInToItsDimAndOutToHidden) {
    GameScreen g;
    g.start();
    RateController& rate = *RateController::instance;
    const EntityHandle panel = rate.panelPopup;
    rate.FadeInPanel();
    EXPECT_TRUE(isShown(panel));
    g.seconds(0.1f);
    EXPECT_NEAR(imageAlpha(panel), 0.5f * 190.0f / 255.0f, 0.02f);
    g.seconds(0.15f);
    EXPECT_FLOAT_EQ(imageAlpha(panel), 190.0f / 255.0f);
    rate.FadeOutPanel();
    g.seconds(0.1f);
    EXPECT_NEAR(imageAlpha(panel), 0.5f * 190.0f / 255.0f, 0.02f);
    EXPECT_TRUE(isShown(panel));
    g.seconds(0.15f);
    EXPECT_FALSE(isShown(panel));
    rate.FadeInPanelForLoading();
    g.seconds(0.15f);
    EXPECT_FLOAT_EQ(imageAlpha(panel), 150.0f / 255.0f);
    // A fade in during a fade out wins: the panel stays.
    rate.FadeOutPanel();
    g.seconds(0.05f);
    rate.FadeInPanel();
    g.seconds(0.5f);
    EXPECT_TRUE(isShown(panel));
    EXPECT_FLOAT_EQ(imageAlpha(panel), 190.0f / 255.0f);
}

// On any screen shape the card lies whole on the screen.
TEST(RateControllerPanel, ThePromptFitsTheScreen) {
    for (auto [w, h] : {std::pair{540, 960}, {1080, 1920}, {720, 1560}, {960, 960}, {1280, 720}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        GameScreen g;
        g.start({.width = w, .height = h, .ads = false, .replay = {}});
        rate::win(g, 5);
        g.seconds(0.6f);
        const UiBox card = g.scene().find(rate::kCard)->getComponent<UiRect>()->screenBox();
        EXPECT_GE(card.min.x, 0.0f);
        EXPECT_GE(card.min.y, 0.0f);
        EXPECT_LE(card.max.x, static_cast<float>(w));
        EXPECT_LE(card.max.y, static_cast<float>(h));
        EXPECT_GT(card.size().x, 0.4f * static_cast<float>(std::min(w, h))) << "and is no speck";
    }
}

}  // namespace
}  // namespace carom
