// The stored values that components outside the save folder keep for themselves.
#include <gtest/gtest.h>

#include <string>

#include "game/audio/music_manager.h"
#include "game/menus/rate_controller.h"
#include "game/player/control_pen.h"
#include "game/save/data_manager.h"
#include "game/save/section_settings.h"
#include "tests/game/save/save_fixture.h"

namespace carom {
namespace {

using HoldersTest = SaveTest;

// One pen's named getter and setter. The loops use an entry's index in kPens as the pen number, so
// the entries must stay in number order.
struct Pen {
    bool (*get)();
    void (*set)(bool);
};

// ControlPen's eighteen named flags, by pen number.
const Pen kPens[] = {
    {ControlPen::penOpen, ControlPen::setPenOpen},     {ControlPen::penOpen1, ControlPen::setPenOpen1},
    {ControlPen::penOpen2, ControlPen::setPenOpen2},   {ControlPen::penOpen3, ControlPen::setPenOpen3},
    {ControlPen::penOpen4, ControlPen::setPenOpen4},   {ControlPen::penOpen5, ControlPen::setPenOpen5},
    {ControlPen::penOpen6, ControlPen::setPenOpen6},   {ControlPen::penOpen7, ControlPen::setPenOpen7},
    {ControlPen::penOpen8, ControlPen::setPenOpen8},   {ControlPen::penOpen9, ControlPen::setPenOpen9},
    {ControlPen::penOpen10, ControlPen::setPenOpen10}, {ControlPen::penOpen11, ControlPen::setPenOpen11},
    {ControlPen::penOpen12, ControlPen::setPenOpen12}, {ControlPen::penOpen13, ControlPen::setPenOpen13},
    {ControlPen::penOpen14, ControlPen::setPenOpen14}, {ControlPen::penOpen15, ControlPen::setPenOpen15},
    {ControlPen::penOpen16, ControlPen::setPenOpen16}, {ControlPen::penOpen17, ControlPen::setPenOpen17},
};

// Pen 0's key carries no digit: 0 gives "pen", 14 gives "pen14". The spelling is repeated here so
// that a key renamed in ControlPen fails the tests.
std::string penKey(int n) { return n == 0 ? "pen" : "pen" + std::to_string(n); }

// The values are read first and the store is searched afterwards, so a getter that saved its
// default on the way is caught by the key checks.
TEST_F(HoldersTest, AFreshStoreHasTheStartingValuesAndReadingThemWritesNothing) {
    EXPECT_EQ(DataManager::CurrentLevel(), 1);
    EXPECT_EQ(DataManager::CurrentLevelSelect(), 1);
    EXPECT_EQ(DataManager::LastLevel(), 1);
    EXPECT_TRUE(SectionSettings::MusicEnable());
    EXPECT_TRUE(SectionSettings::SoundEnable());
    EXPECT_EQ(MusicManager::MusicVolume(), 1.0f);
    EXPECT_EQ(MusicManager::SoundVolume(), 1.0f);
    for (int level = 1; level <= DataManager::TotalLevel; ++level) EXPECT_EQ(DataManager::Stars(level), 0);
    EXPECT_FALSE(RateController::HasRate());
    EXPECT_EQ(RateController::RateLevel(), 0);
    for (int n = 0; n < ControlPen::kPenCount; ++n) EXPECT_FALSE(ControlPen::penOpenAt(n)) << n;
    for (const Pen& pen : kPens) EXPECT_FALSE(pen.get());
    EXPECT_EQ(ControlPen::CurrentPen(), 1);

    for (const char* key : {"CURRENT_LEVEL", "CURRENT_LEVEL_SELECT", "LAST_LEVEL", "MusicKey", "SoundKey",
                            "MUSIC_KEY", "SOUND_KEY", "HasRateKey", "RateLevelKey", "currenPen"})
        EXPECT_FALSE(store->hasKey(key)) << key;
    for (int n = 0; n < ControlPen::kPenCount; ++n) EXPECT_FALSE(store->hasKey(penKey(n))) << n;
    for (const std::string& key : DataManager::Lv) EXPECT_FALSE(store->hasKey(key)) << key;
}

// MusicKey holds the switch as an integer, 0 for off, and MUSIC_KEY the volume as a float.
// Switching the music off must leave the volume at 0.6, which MusicManager and DataManager both
// read.
TEST_F(HoldersTest, TheMusicSwitchAndTheMusicVolumeAreDifferentValues) {
    MusicManager::setMusicVolume(0.6f);
    SectionSettings::setMusicEnable(false);
    EXPECT_EQ(store->getInt("MusicKey", -1), 0);
    EXPECT_EQ(store->getFloat("MUSIC_KEY", -1), 0.6f);
    EXPECT_EQ(MusicManager::MusicVolume(), 0.6f);
    EXPECT_EQ(DataManager::MusicVolume(), 0.6f);

    SectionSettings::setSoundEnable(false);
    // No sound volume has been written yet, so this key could exist only if the switch had been
    // saved under the volume's name.
    EXPECT_FALSE(store->hasKey("SOUND_KEY"));
    MusicManager::setSoundVolume(0.3f);
    EXPECT_FALSE(SectionSettings::SoundEnable());
    EXPECT_EQ(DataManager::SoundVolume(), 0.3f);
}

TEST_F(HoldersTest, EachPenHasItsOwnKey) {
    ControlPen::setPenOpen14(true);
    EXPECT_TRUE(ControlPen::penOpen14());
    EXPECT_FALSE(ControlPen::penOpen15());
    ControlPen::setPenOpen15(true);
    EXPECT_TRUE(ControlPen::penOpen15());
    EXPECT_FALSE(ControlPen::penOpen16());
    EXPECT_EQ(store->getInt("pen14", -1), 1);
    EXPECT_EQ(store->getInt("pen15", -1), 1);
}

// One pen is set at a time and cleared before the next, so exactly one is unlocked when the inner
// loop runs. For n = 14 only m = 14 may read true, which exposes crossed functions, numbers or
// keys.
TEST_F(HoldersTest, TheNamedPenFlagsMatchTheirNumbersAndKeys) {
    for (int n = 0; n < ControlPen::kPenCount; ++n) {
        const Pen& pen = kPens[n];
        pen.set(true);
        EXPECT_EQ(store->getInt(penKey(n), -1), 1) << n;
        for (int m = 0; m < ControlPen::kPenCount; ++m)
            EXPECT_EQ(ControlPen::penOpenAt(m), m == n) << n << " " << m;
        EXPECT_TRUE(pen.get()) << n;
        pen.set(false);
        EXPECT_EQ(store->getInt(penKey(n), -1), 0) << n;
        EXPECT_FALSE(pen.get()) << n;
    }
}

TEST_F(HoldersTest, APenIsUnlockedOnlyByExactlyOneAndOnlyPensZeroToSeventeenExist) {
    // Only the integer 1 unlocks: 2 is refused here, and so is the float 1.0 below, though it is
    // numerically equal.
    store->setInt("pen3", 2);
    EXPECT_FALSE(ControlPen::penOpen3());
    store->setFloat("pen4", 1.0f);
    EXPECT_FALSE(ControlPen::penOpen4());
    // Writes on either side of the range 0 to 17 must store nothing.
    ControlPen::setPenOpenAt(18, true);
    ControlPen::setPenOpenAt(-1, true);
    EXPECT_FALSE(store->hasKey("pen18"));
    EXPECT_FALSE(store->hasKey("pen-1"));
    // With the key planted by hand the getter must still answer false, so it has to check the
    // range itself and not rely on the setter.
    store->setInt("pen18", 1);
    EXPECT_FALSE(ControlPen::penOpenAt(18));
}

TEST_F(HoldersTest, TheCurrentPenAndTheRatingStateUseTheirKeys) {
    // The stored key lacks a t; correcting the spelling would lose the pen chosen in existing
    // saves.
    EXPECT_STREQ(ControlPen::kCurrentPenKey, "currenPen");
    ControlPen::setCurrentPen(5);
    EXPECT_EQ(store->getInt("currenPen", -1), 5);
    RateController::setHasRate(true);
    RateController::setRateLevel(12);
    EXPECT_EQ(store->getInt("HasRateKey", -1), 1);
    EXPECT_EQ(store->getInt("RateLevelKey", -1), 12);
    EXPECT_TRUE(RateController::HasRate());
    EXPECT_EQ(RateController::RateLevel(), 12);
}

// Until it has a level of its own, SectionSettings answers with its last level: 1 in a fresh
// store, then 9, then 4 once a current level is stored.
TEST_F(HoldersTest, SectionSettingsCurrentLevelFollowsItsLastLevelUntilSet) {
    EXPECT_EQ(SectionSettings::CurrentLevel(), 1);
    SectionSettings::setLastLevel(9);
    EXPECT_EQ(SectionSettings::CurrentLevel(), 9);
    SectionSettings::setCurrentLevel(4);
    EXPECT_EQ(store->getInt(SectionSettings::CurrentLevelKey, -1), 4);
    EXPECT_STREQ(SectionSettings::CurrentLevelKey, "CurrentLevelKey");
    EXPECT_EQ(SectionSettings::CurrentLevel(), 4);
    // DataManager keeps its levels under other keys, so it still sees its starting values.
    EXPECT_EQ(DataManager::LastLevel(), 1);
    EXPECT_EQ(DataManager::CurrentLevel(), 1);
}

}  // namespace
}  // namespace carom
