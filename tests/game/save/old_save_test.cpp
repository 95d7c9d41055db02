// A save written by an earlier build of the game, under the key strings it has always used,
// loads with every value intact: the names in the code may change, the stored keys never do.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/store/store.h"
#include "game/audio/music_manager.h"
#include "game/menus/rate_controller.h"
#include "game/player/control_pen.h"
#include "game/save/data_manager.h"
#include "game/save/prefs.h"
#include "game/save/section_settings.h"
#include "tests/engine/store/temp_dir.h"
#include "tests/game/flow/game_screen.h"

namespace carom {
namespace {

// Writes the save with the literal keys, through the raw store, as the earlier build left it:
// level 3 in play, levels 1 to 3 passed with 3, 2 and 1 stars, sound and music off, the rating
// given at level 3, pens 0 and 14 unlocked, pen 7 in hand.
void writeOldSave(Store& store) {
    store.setInt("CURRENT_LEVEL", 3);
    store.setInt("CURRENT_LEVEL_SELECT", 2);
    store.setInt("LAST_LEVEL", 4);
    store.setInt("lv2", 3);
    store.setInt("lv3", 2);
    store.setInt("lv4", 1);
    store.setInt("MusicKey", 0);
    store.setInt("SoundKey", 0);
    store.setFloat("MUSIC_KEY", 0.25f);
    store.setFloat("SOUND_KEY", 0.5f);
    store.setInt("LastLevelKey", 6);
    store.setInt("CurrentLevelKey", 5);
    store.setInt("WinAllKey", 1);
    store.setInt("HasRateKey", 1);
    store.setInt("RateLevelKey", 3);
    store.setInt("pen", 1);
    store.setInt("pen14", 1);
    store.setInt("currenPen", 7);
    store.setInt("SESSION_COUNT_KEY", 9);
    store.setInt("RATED_KEY", 1);
    store.setInt("VIBRATE_STATE", 1);
    store.setInt("InterAdCount", 4);
    store.setInt("RewardAdCount", 2);
    store.setString("LAST_TIME_SHOW_AD_INTER", "2024-05-06 07:08:09");
}

// Every value of writeOldSave, read back through the game's own holders.
void expectOldSave() {
    EXPECT_EQ(DataManager::CurrentLevel(), 3);
    EXPECT_EQ(DataManager::CurrentLevelSelect(), 2);
    EXPECT_EQ(DataManager::LastLevel(), 4);
    EXPECT_EQ(DataManager::Stars(1), 3);
    EXPECT_EQ(DataManager::Stars(2), 2);
    EXPECT_EQ(DataManager::Stars(3), 1);
    EXPECT_EQ(DataManager::Stars(4), 0);
    EXPECT_EQ(DataManager::SumStarsPassed(), 6);
    EXPECT_FALSE(SectionSettings::MusicEnable());
    EXPECT_FALSE(SectionSettings::SoundEnable());
    EXPECT_EQ(MusicManager::MusicVolume(), 0.25f);
    EXPECT_EQ(MusicManager::SoundVolume(), 0.5f);
    EXPECT_EQ(DataManager::MusicVolume(), 0.25f);
    EXPECT_EQ(DataManager::SoundVolume(), 0.5f);
    EXPECT_EQ(SectionSettings::LastLevel(), 6);
    EXPECT_EQ(SectionSettings::CurrentLevel(), 5);
    EXPECT_TRUE(SectionSettings::IsWinAll());
    EXPECT_TRUE(RateController::HasRate());
    EXPECT_EQ(RateController::RateLevel(), 3);
    for (int n = 0; n < ControlPen::kPenCount; ++n)
        EXPECT_EQ(ControlPen::penOpenAt(n), n == 0 || n == 14) << n;
    EXPECT_EQ(ControlPen::CurrentPen(), 7);
    EXPECT_EQ(DataManager::SessionCount(), 9);
    EXPECT_TRUE(DataManager::Rated());
    EXPECT_TRUE(DataManager::VibrateState());
    EXPECT_EQ(DataManager::InterstitialAdCount(), 4);
    EXPECT_EQ(DataManager::RewardAdCount(), 2);
    EXPECT_EQ(dateText(DataManager::lastTimeShowAdInter()), "2024-05-06 07:08:09");
}

TEST(OldSave, AStoreFileWrittenUnderTheOldKeysReadsBackWhole) {
    TempDir dir;
    const std::string path = dir.file("prefs.db");
    writeOldSave(*Store::open(path));

    std::unique_ptr<Store> reopened = Store::open(path);
    ASSERT_TRUE(reopened->persistent());
    Prefs::use(reopened.get());
    expectOldSave();
    Prefs::use(nullptr);
}

TEST(OldSave, TheGameStartsOnTheSavedLevelAndKeepsEveryValue) {
    test::GameScreen game;
    writeOldSave(game.store());
    game.start();
    EXPECT_EQ(game.levelNumber(), 3);
    expectOldSave();
}

}  // namespace
}  // namespace carom
