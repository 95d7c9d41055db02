#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace carom {

class LevelPlayer;
class MainHomeScene;

// Owns the level being played: loads "Levels/Level_<n>" under the play area behind the screen
// fade, replaces it on replay, skip and next, and keeps the stored progress in step.
class MainHomeController : public Component {
public:
    static inline MainHomeController* instance = nullptr;
    static constexpr const char* LevelPath = "Levels/Level_";

    EntityHandle mainHomeScene;
    EntityHandle LevelPlay;
    EntityHandle textLevel;
    bool unlockAllLevel = false;
    bool isTest = false;

    EntityHandle levelRoot;
    LevelPlayer* currentLevelPlayer = nullptr;
    int CurrentLevelID = 0;

    void onCreated() override;
    void onStart() override;
    void onRemoved() override;

    void LoadLevel(int id);
    void DestroyLevel();
    void PlayLevel();
    void PlayCurrentLevel();
    void RePlayLevel();
    void SkipLevel();
    void NextLevelAction();
    void PlaySelectLevel();
    void ClosePopUpLv();

    // Whether the level after the stored one loads; logs why not. Skip, next and the select
    // screen's advance all stay on the current level without one.
    bool HasNextLevel() const;

    // The current level's rules, or nullptr when none is loaded (or it was removed).
    static LevelPlayer* currentLevel();

private:
    void StartLevel();
    void PlayNextLevel();
    void removeLevelRoot();
    MainHomeScene* screen() const;
};

}  // namespace carom
