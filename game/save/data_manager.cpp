/*
 * Reads and writes the game's progress, volumes, counters and dates under fixed keys, asking
 * Prefs::store() for the store again at each access, so a store handed over later is picked up at
 * once. The level being played and the level selected go through two SessionInt objects instead,
 * which remember their value for the run. Star counts pass a range check on the level before the
 * key table is indexed, and the sum over the passed levels is built from those checked reads.
 */
#include "game/save/data_manager.h"

#include <algorithm>

#include "engine/store/store.h"
#include "game/save/prefs.h"
#include "game/save/session_int.h"

namespace carom {
namespace {

// Lv has 55 entries, so levels 0 to 54 pass and -1 or 55 fail.
bool hasStarKey(int level) { return level >= 0 && level < static_cast<int>(DataManager::Lv.size()); }

// Indexes without a check of its own, so hasStarKey(level) must have been true first.
const std::string& starKey(int level) { return DataManager::Lv[static_cast<std::size_t>(level)]; }

}  // namespace

// The static is created on the first call and shared by the getter and the setter, so both work on
// the same remembered value. It outlives a change of store and notices the change by the run
// number.
SessionInt& DataManager::runCurrentLevel() {
    static SessionInt level(CURRENT_LEVEL, 1);
    return level;
}

SessionInt& DataManager::runCurrentLevelSelect() {
    static SessionInt level(CURRENT_LEVEL_SELECT, 1);
    return level;
}

int DataManager::CurrentLevel() { return runCurrentLevel().get(); }
void DataManager::setCurrentLevel(int level) { runCurrentLevel().set(level); }
int DataManager::CurrentLevelSelect() { return runCurrentLevelSelect().get(); }
void DataManager::setCurrentLevelSelect(int level) { runCurrentLevelSelect().set(level); }
int DataManager::LastLevel() { return Prefs::store().getInt(LAST_LEVEL, 1); }
void DataManager::setLastLevel(int level) { Prefs::store().setInt(LAST_LEVEL, level); }
float DataManager::SoundVolume() { return Prefs::store().getFloat(SOUND_KEY, 1.0f); }
float DataManager::MusicVolume() { return Prefs::store().getFloat(MUSIC_KEY, 1.0f); }

bool DataManager::TutorialAimDone() { return Prefs::store().getBool(TUTORIAL_AIM_DONE, false); }
void DataManager::setTutorialAimDone(bool done) { Prefs::store().setBool(TUTORIAL_AIM_DONE, done); }

int DataManager::SessionCount() { return Prefs::store().getInt(SESSION_COUNT_KEY, 0); }
void DataManager::setSessionCount(int count) { Prefs::store().setInt(SESSION_COUNT_KEY, count); }
bool DataManager::Rated() { return Prefs::store().getBool(RATED_KEY, false); }
void DataManager::setRated(bool rated) { Prefs::store().setBool(RATED_KEY, rated); }
bool DataManager::VibrateState() { return Prefs::store().getBool(VIBRATE_STATE, false); }
void DataManager::setVibrateState(bool on) { Prefs::store().setBool(VIBRATE_STATE, on); }
int DataManager::InterstitialAdCount() { return Prefs::store().getInt(INTER_AD_COUNT, 0); }
void DataManager::setInterstitialAdCount(int count) { Prefs::store().setInt(INTER_AD_COUNT, count); }
int DataManager::RewardAdCount() { return Prefs::store().getInt(REWARD_AD_COUNT, 0); }
void DataManager::setRewardAdCount(int count) { Prefs::store().setInt(REWARD_AD_COUNT, count); }

DateTime DataManager::lastTimeShowAdInter() {
    const DateTime epoch{};
    Store& store = Prefs::store();
    if (!store.hasKey(LAST_TIME_SHOW_AD_INTER)) {
        // The first read also writes, so later calls find the key and take the parsing path below.
        store.setString(LAST_TIME_SHOW_AD_INTER, dateText(epoch));
        return epoch;
    }
    std::string text = store.getString(LAST_TIME_SHOW_AD_INTER, dateText(epoch));
    try {
        return parseDateText(text);
    } catch (const FormatError& e) {
        // Thrown again with the key in front, so the message names the stored value that could not
        // be read as well as its text.
        throw FormatError(std::string(LAST_TIME_SHOW_AD_INTER) + ": " + e.what());
    }
}

void DataManager::setLastTimeShowAdInter(DateTime when) {
    Prefs::store().setString(LAST_TIME_SHOW_AD_INTER, dateText(when));
}

int DataManager::Stars(int level) { return hasStarKey(level) ? Prefs::store().getInt(starKey(level), 0) : 0; }

void DataManager::SaveStars(int level, int stars) {
    // Strictly greater, so an equal count causes no write: with 2 stored, 3 is written, while 2 or
    // 1 leaves the store alone.
    if (hasStarKey(level) && stars > Stars(level)) Prefs::store().setInt(starKey(level), stars);
}

int DataManager::SumStarsPassed() {
    // The end is exclusive because the last level reached is not passed yet: a LastLevel of 4 sums
    // levels 1, 2 and 3. A LastLevel of 1 or less gives 0, and one above 55 is cut to 55, so the
    // last level read is 54.
    int end = std::min(LastLevel(), static_cast<int>(Lv.size()));
    int sum = 0;
    for (int n = 1; n < end; ++n) sum += Stars(n);
    return sum;
}

}  // namespace carom
