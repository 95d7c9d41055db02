#pragma once

#include <string>

#include "engine/core/entity.h"
#include "engine/ui/image.h"
#include "game/flow/main_home_controller.h"
#include "game/menus/rate_controller.h"
#include "game/save/data_manager.h"
#include "tests/game/flow/game_screen.h"

namespace carom::test {

// The rating prompt on the game screen, for the rating tests.
namespace rate {
inline constexpr const char* kPrompt = "MainHome/PopupCanvas/RateController/RatePopup";
inline constexpr const char* kCard = "MainHome/PopupCanvas/RateController/RatePopup/Card";
inline constexpr const char* kRate = "MainHome/PopupCanvas/RateController/RatePopup/Card/Rate";
inline constexpr const char* kClose = "MainHome/PopupCanvas/RateController/RatePopup/Card/Close";
inline constexpr const char* kThanks = "MainHome/PopupCanvas/RateController/RatePopup/Thanks";
inline constexpr const char* kNudge = "MainHome/PopupCanvas/RateController/RatePopup/Nudge";
inline constexpr const char* kNudgeHint = "MainHome/PopupCanvas/RateController/RatePopup/Nudge/im";
inline constexpr const char* kPanel = "MainHome/PopupCanvas/RateController/panelPopup";
inline constexpr const char* kChosen = "Sprites/UI/star";
inline constexpr const char* kEmpty = "Sprites/UI/starEmpty";

inline std::string star(int n) { return std::string(kCard) + "/Stars/im" + std::to_string(n); }

// The stored level is `level`, and the controller plays it, as after a win there.
inline void playing(GameScreen& g, int level) {
    DataManager::setCurrentLevel(level);
    g.controller().CurrentLevelID = level;
}

// A level's win as the game screen starts it once the stars are decided.
inline void win(GameScreen& g, int level) {
    playing(g, level);
    g.screen().isWin = true;
    g.screen().OnCheckRate();
}

// The panel's scale: 0 put away, 1 open.
inline float scaleOf(GameScreen& g, const char* path) {
    Entity* e = g.scene().find(path);
    return e ? e->transform().localScale().x : -1.0f;
}

inline std::string spriteOf(GameScreen& g, const std::string& path) {
    Entity* e = g.scene().find(path);
    Image* image = e ? e->getComponent<Image>() : nullptr;
    return image ? image->sprite.path : "";
}

// The stored values under their keys, letter for letter (-1: never written).
inline int storedRateLevel(GameScreen& g) { return g.store().getInt("RateLevelKey", -1); }
inline int storedHasRate(GameScreen& g) { return g.store().getInt("HasRateKey", -1); }
}  // namespace rate

}  // namespace carom::test
