/*
 * Checks the saved properties against the raw store beneath them: key names, defaults, stored form
 * and the handling of odd values. Most tests write through one side and read through the other, so
 * a renamed key or a changed encoding fails even when getter and setter still agree with each
 * other. The later tests cover the star table, where a level's key number is one higher than the
 * level, and the ad date, which is stored as text.
 */
#include "game/save/data_manager.h"

#include <gtest/gtest.h>

#include "game/save/section_settings.h"
#include "tests/game/save/save_fixture.h"

namespace carom {
namespace {

using DataManagerTest = SaveTest;

// Plain function pointers to the static getter and setter let one loop run the same checks on
// properties of two classes.
struct IntProperty {
    const char* key;
    int (*get)();
    void (*set)(int);
    int def;
};

TEST_F(DataManagerTest, IntegerPropertiesUseTheirKeysAndDefaults) {
    const IntProperty properties[] = {
        {"CURRENT_LEVEL", DataManager::CurrentLevel, DataManager::setCurrentLevel, 1},
        {"CURRENT_LEVEL_SELECT", DataManager::CurrentLevelSelect, DataManager::setCurrentLevelSelect, 1},
        {"LAST_LEVEL", DataManager::LastLevel, DataManager::setLastLevel, 1},
        {"SESSION_COUNT_KEY", DataManager::SessionCount, DataManager::setSessionCount, 0},
        {"InterAdCount", DataManager::InterstitialAdCount, DataManager::setInterstitialAdCount, 0},
        {"RewardAdCount", DataManager::RewardAdCount, DataManager::setRewardAdCount, 0},
        {"LastLevelKey", SectionSettings::LastLevel, SectionSettings::setLastLevel, 1},
    };
    for (const IntProperty& p : properties) {
        EXPECT_EQ(p.get(), p.def) << p.key;
        // Checked after the first read, so it shows that reading a default does not write it to
        // the store.
        EXPECT_FALSE(store->hasKey(p.key)) << p.key;
        p.set(37);
        // The fallback of -1 is neither the value written nor a default in the table, so a setter
        // that used another key would show up here.
        EXPECT_EQ(store->getInt(p.key, -1), 37) << p.key;
        EXPECT_EQ(p.get(), 37) << p.key;
    }
}

struct BoolProperty {
    const char* key;
    bool (*get)();
    void (*set)(bool);
    bool def;
};

TEST_F(DataManagerTest, BooleanPropertiesStoreOneOrZeroAndReadTrueOnlyForOne) {
    const BoolProperty properties[] = {
        {"RATED_KEY", DataManager::Rated, DataManager::setRated, false},
        {"VIBRATE_STATE", DataManager::VibrateState, DataManager::setVibrateState, false},
        {"TutorialAimDone", DataManager::TutorialAimDone, DataManager::setTutorialAimDone, false},
        {"MusicKey", SectionSettings::MusicEnable, SectionSettings::setMusicEnable, true},
        {"SoundKey", SectionSettings::SoundEnable, SectionSettings::setSoundEnable, true},
        {"WinAllKey", SectionSettings::IsWinAll, SectionSettings::setIsWinAll, false},
    };
    for (const BoolProperty& p : properties) {
        EXPECT_EQ(p.get(), p.def) << p.key;
        // Writing the opposite of the default makes sure a stored value is what comes back: the
        // music flag, true by default, must store 0 and then read false.
        p.set(!p.def);
        EXPECT_EQ(store->getInt(p.key, -1), p.def ? 0 : 1) << p.key;
        EXPECT_EQ(p.get(), !p.def) << p.key;
        // A stored 2 reads as false even where the default is true, so the default applies only to
        // an absent key.
        store->setInt(p.key, 2);
        EXPECT_FALSE(p.get()) << p.key;
    }
}

TEST_F(DataManagerTest, VolumesAreReadFromTheFloatsMusicManagerKeeps) {
    EXPECT_EQ(DataManager::MusicVolume(), 1.0f);
    EXPECT_EQ(DataManager::SoundVolume(), 1.0f);
    // Written straight to the store as floats. Both 0.25 and 0.5 are exact in binary, so plain
    // equality is enough.
    store->setFloat("MUSIC_KEY", 0.25f);
    store->setFloat("SOUND_KEY", 0.5f);
    EXPECT_EQ(DataManager::MusicVolume(), 0.25f);
    EXPECT_EQ(DataManager::SoundVolume(), 0.5f);
}

// The table is indexed by the level number itself, so level 50 takes entry 50, which is "lv51".
// Saved stars hang on these strings: shifting the table would attach them to other levels.
TEST_F(DataManagerTest, TheStarTableKeysLevelNUnderLvNPlusOne) {
    ASSERT_EQ(DataManager::Lv.size(), 55u);
    EXPECT_EQ(DataManager::Lv[0], "lv1");
    EXPECT_EQ(DataManager::Lv[1], "lv2");
    EXPECT_EQ(DataManager::Lv[50], "lv51");
    EXPECT_EQ(DataManager::Lv[54], "lv55");
    EXPECT_EQ(SectionSettings::Lv, DataManager::Lv);
    EXPECT_EQ(DataManager::TotalLevel, 50);
    EXPECT_EQ(SectionSettings::TotalLevel, 100);
    EXPECT_EQ(DataManager::countLv.size(), 50u);
    EXPECT_EQ(SectionSettings::countLv.size(), 100u);
}

TEST_F(DataManagerTest, LevelOnesStarsGoUnderLv2AndLv1StaysAbsent) {
    DataManager::SaveStars(1, 2);
    EXPECT_EQ(store->getInt("lv2", -1), 2);
    EXPECT_FALSE(store->hasKey("lv1"));
    EXPECT_EQ(DataManager::Stars(1), 2);
    DataManager::SaveStars(50, 1);
    EXPECT_EQ(store->getInt("lv51", -1), 1);
}

// Level 7 starts at two stars, rises to three and keeps three when one is offered. A result of
// zero for a level with no entry writes nothing, so its key stays absent.
TEST_F(DataManagerTest, TheStarWriterNeverLowersACount) {
    store->setInt("lv8", 2);
    DataManager::SaveStars(7, 3);
    EXPECT_EQ(DataManager::Stars(7), 3);
    DataManager::SaveStars(7, 1);
    EXPECT_EQ(DataManager::Stars(7), 3);
    DataManager::SaveStars(9, 0);
    EXPECT_FALSE(store->hasKey("lv10"));
}

TEST_F(DataManagerTest, LevelsOutsideTheStarTableAreIgnored) {
    // The table has entries 0 to 54, so -1 and 55 lie just outside either end; a key built by
    // adding one would have been "lv0" or "lv56".
    for (int level : {-1, 55, 1000}) {
        DataManager::SaveStars(level, 3);
        EXPECT_EQ(DataManager::Stars(level), 0) << level;
    }
    EXPECT_FALSE(store->hasKey("lv0"));
    EXPECT_FALSE(store->hasKey("lv56"));
}

TEST_F(DataManagerTest, TheStarSumCountsOnlyTheLevelsBelowLastLevel) {
    EXPECT_EQ(DataManager::SumStarsPassed(), 0);
    DataManager::SaveStars(1, 3);
    DataManager::SaveStars(2, 2);
    DataManager::SaveStars(3, 1);
    DataManager::SaveStars(4, 3);
    struct Case {
        int lastLevel, sum;
    };
    // The level equal to LastLevel is left out: with 4 the sum is 3 + 2 + 1 = 6, and with 5 level
    // 4 joins in for 9. A negative value gives 0, and one far beyond the table adds nothing more.
    for (Case c : {Case{1, 0}, Case{2, 3}, Case{4, 6}, Case{5, 9}, Case{-3, 0}, Case{100000, 9}}) {
        DataManager::setLastLevel(c.lastLevel);
        EXPECT_EQ(DataManager::SumStarsPassed(), c.sum) << "LastLevel " << c.lastLevel;
    }
}

// Unlike the integer properties, this getter writes its default on the first read. The second read
// then parses the stored text and must give the same date.
TEST_F(DataManagerTest, TheFirstReadOfTheAdDateStores1970AndReturnsIt) {
    EXPECT_EQ(DataManager::lastTimeShowAdInter(), DateTime{});
    EXPECT_EQ(store->getString("LAST_TIME_SHOW_AD_INTER", ""), "1970-01-01 00:00:00");
    EXPECT_EQ(DataManager::lastTimeShowAdInter(), DateTime{});
}

TEST_F(DataManagerTest, TheAdDateReadsBackWhatWasWritten) {
    using namespace std::chrono;
    // A leap day close to midnight, so a slip in the calendar or in the time fields would change
    // the text.
    DateTime when = sys_days{2024y / February / 29} + 23h + 59min + 58s;
    DataManager::setLastTimeShowAdInter(when);
    EXPECT_EQ(store->getString("LAST_TIME_SHOW_AD_INTER", ""), "2024-02-29 23:59:58");
    EXPECT_EQ(DataManager::lastTimeShowAdInter(), when);
}

TEST_F(DataManagerTest, AnAdDateThatIsNotADateFailsWithAFormatError) {
    store->setString("LAST_TIME_SHOW_AD_INTER", "yesterday");
    try {
        DataManager::lastTimeShowAdInter();
        // Reached only when nothing was thrown; an exception of another type would pass the catch
        // below and fail the test too.
        FAIL() << "no error";
    } catch (const FormatError& e) {
        EXPECT_STREQ(
            e.what(),
            "LAST_TIME_SHOW_AD_INTER: not a date and time: \"yesterday\" (expected YYYY-MM-DD hh:mm:ss)");
    }
}

// A value of the wrong type counts as no date and gives the default, whereas a string that cannot
// be parsed is an error.
TEST_F(DataManagerTest, AnAdDateOfAnotherKindReadsAs1970) {
    store->setInt("LAST_TIME_SHOW_AD_INTER", 5);
    EXPECT_EQ(DataManager::lastTimeShowAdInter(), DateTime{});
}

}  // namespace
}  // namespace carom
