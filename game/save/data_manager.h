#pragma once

#include <array>

#include "game/save/date_text.h"
#include "game/save/star_keys.h"

namespace carom {

class SessionInt;

// The level progress, the stars of each level, and a few counters and dates. Setters write to
// the store at once. Getters read it on each access, except CurrentLevel and CurrentLevelSelect:
// which level this copy of the game plays belongs to its run (SessionInt), so a second copy on
// the same store, started on another level, moves only its own. The levels reached (LastLevel)
// and the stars stay shared progress.
class DataManager {
public:
    DataManager() = delete;

    static constexpr int TotalLevel = 50;
    // Level n's best star count is stored under Lv[n] ("lv" followed by n + 1).
    static inline const StarKeys Lv = makeStarKeys();
    // Star counts by level number, filled by the level-select cells.
    static inline std::array<int, 50> countLv{};

    // The level being played, or to be played next.
    static int CurrentLevel();
    static void setCurrentLevel(int level);
    // The level picked on the level-select screen.
    static int CurrentLevelSelect();
    static void setCurrentLevelSelect(int level);
    // The highest level reached: the levels below it are passed.
    static int LastLevel();
    static void setLastLevel(int level);
    // The volumes that MusicManager owns, read only here.
    static float SoundVolume();
    static float MusicVolume();

    // Level 1 has been won: its aiming hint is not shown again.
    static bool TutorialAimDone();
    static void setTutorialAimDone(bool done);

    static int SessionCount();
    static void setSessionCount(int count);
    static bool Rated();
    static void setRated(bool rated);
    static bool VibrateState();
    static void setVibrateState(bool on);
    static int InterstitialAdCount();
    static void setInterstitialAdCount(int count);
    static int RewardAdCount();
    static void setRewardAdCount(int count);
    // When an interstitial was last shown. A first read stores 1970-01-01 00:00:00 and returns it;
    // a stored text that is not a date throws FormatError.
    static DateTime lastTimeShowAdInter();
    static void setLastTimeShowAdInter(DateTime when);

    // Level `level`'s best star count (0 for a level without a key in Lv).
    static int Stars(int level);
    // A won level's write: keeps the larger of the stored count and `stars`, so a count never
    // goes down. A level without a key in Lv is ignored.
    static void SaveStars(int level, int stars);
    // The stars of the passed levels: Lv[1] to Lv[LastLevel - 1], within the table.
    static int SumStarsPassed();

private:
    static SessionInt& runCurrentLevel();
    static SessionInt& runCurrentLevelSelect();

    static constexpr const char* CURRENT_LEVEL = "CURRENT_LEVEL";
    static constexpr const char* CURRENT_LEVEL_SELECT = "CURRENT_LEVEL_SELECT";
    static constexpr const char* LAST_LEVEL = "LAST_LEVEL";
    static constexpr const char* SOUND_KEY = "SOUND_KEY";
    static constexpr const char* MUSIC_KEY = "MUSIC_KEY";
    static constexpr const char* TUTORIAL_AIM_DONE = "TutorialAimDone";
    static constexpr const char* SESSION_COUNT_KEY = "SESSION_COUNT_KEY";
    static constexpr const char* RATED_KEY = "RATED_KEY";
    static constexpr const char* VIBRATE_STATE = "VIBRATE_STATE";
    static constexpr const char* INTER_AD_COUNT = "InterAdCount";
    static constexpr const char* REWARD_AD_COUNT = "RewardAdCount";
    static constexpr const char* LAST_TIME_SHOW_AD_INTER = "LAST_TIME_SHOW_AD_INTER";
};

}  // namespace carom
