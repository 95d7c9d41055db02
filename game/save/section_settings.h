#pragma once

#include <array>

#include "game/save/star_keys.h"

namespace carom {

// The music and sound switches and a second set of progress keys. Its LastLevel and
// CurrentLevel are values of their own, apart from DataManager's; its Lv holds the same keys.
class SectionSettings {
public:
    SectionSettings() = delete;

    static constexpr const char* CurrentLevelKey = "CurrentLevelKey";
    static constexpr int TotalLevel = 100;
    static inline const StarKeys Lv = makeStarKeys();
    static inline std::array<int, 100> countLv{};

    // Music on or off (not its volume, which MusicManager keeps under another key).
    static bool MusicEnable();
    static void setMusicEnable(bool on);
    // Sound effects on or off.
    static bool SoundEnable();
    static void setSoundEnable(bool on);
    static int LastLevel();
    static void setLastLevel(int level);
    // Defaults to LastLevel.
    static int CurrentLevel();
    static void setCurrentLevel(int level);
    static bool IsWinAll();
    static void setIsWinAll(bool won);

private:
    static constexpr const char* MusicKey = "MusicKey";
    static constexpr const char* SoundKey = "SoundKey";
    static constexpr const char* LastLevelKey = "LastLevelKey";
    static constexpr const char* WinAllKey = "WinAllKey";
};

}  // namespace carom
