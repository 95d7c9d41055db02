/*
 * Checks the static side of Bridge: the level events, which write a log line each, and the numbers
 * and names of the interstitial positions. No scene is built, since these calls need no object.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/ads/bridge.h"

namespace carom {
namespace {

TEST(BridgeLevelEvents, WriteOneLineWithTwoDigitLevelNumbers) {
    // A plain function pointer can hold a static member function but not an ordinary one, so this
    // table compiles only while the events stay static.
    struct Case {
        void (*send)(int);
        int level;
        const char* line;
    };
    const Case cases[] = {
        {Bridge::SendEventCompleteLevel, 3, "Complete 03"},
        {Bridge::SendEventCompleteLevel, 7, "Complete 07"},
        {Bridge::SendEventCompleteLevel, 10, "Complete 10"},
        {Bridge::SendEventCompleteLevel, 12, "Complete 12"},
        {Bridge::SendEventLoadLevel, 1, "Load 01"},
        {Bridge::SendEventLoadLevel, 50, "Load 50"},
        {Bridge::SendEventFailedLevel, 9, "Failed 09"},
        {Bridge::SendEventFailedLevel, 0, "Failed 00"},
        {Bridge::SendEventWatchHintLevel, 4, "Watch Hint 04"},
        {Bridge::SendEventWatchHintLevel, 25, "Watch Hint 25"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so that the comparison of the whole list also catches an
        // extra line.
        LogCapture log;
        c.send(c.level);
        EXPECT_EQ(log.lines(), std::vector<std::string>{c.line});
    }
}

TEST(BridgeLevelEvents, NeedNoBridgeInTheScene) {
    // With a bridge present the rest would prove nothing, so the test stops here.
    ASSERT_EQ(Bridge::instance, nullptr);
    LogCapture log;
    Bridge::SendEventCompleteLevel(5);
    EXPECT_TRUE(log.contains("Complete 05"));
}

TEST(InterstitialPositions, HaveTheirValuesAndLoggedNames) {
    const std::pair<InterstitialPosition, const char*> cases[] = {
        {InterstitialPosition::LoadLevel, "LoadLevel"},
        {InterstitialPosition::NextButtonClick, "NextButtonClick"},
        {InterstitialPosition::ShowWinPopup, "ShowWinPopup"},
        {InterstitialPosition::BackButtonClick, "BackButtonClick"},
        {InterstitialPosition::BackToMainMenu, "BackToMainMenu"},
        {InterstitialPosition::ShowFailedPopup, "ShowFailedPopup"},
        {InterstitialPosition::RePlayClick, "RePlayClick"},
        {InterstitialPosition::SelectLevelClick, "SelectLevelClick"},
    };
    int value = 0;
    for (const auto& [position, name] : cases) {
        // The table runs in value order from 0 to 7, so inserting or reordering a position fails
        // here.
        EXPECT_EQ(static_cast<int>(position), value++);
        EXPECT_EQ(interstitialPositionName(position), name);
    }
    // The table ends at 7; a value without a name comes back as its digits.
    EXPECT_EQ(interstitialPositionName(static_cast<InterstitialPosition>(9)), "9");
}

}  // namespace
}  // namespace carom
