// The game screen's second half: the roads to the win and lose popups, and the moves between
// levels and screens (replay, skip, next, the level-select screen and back).
#include <algorithm>
#include <string>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "game/ads/bridge.h"
#include "game/ads/interstitial_position.h"
#include "game/audio/sound_manager.h"
#include "game/flow/level_catalog.h"
#include "game/flow/level_player.h"
#include "game/flow/main_home_controller.h"
#include "game/flow/main_home_scene.h"
#include "game/menus/list_level.h"
#include "game/menus/lose_popup.h"
#include "game/menus/rate_controller.h"
#include "game/menus/win_popup.h"
#include "game/player/human_move.h"
#include "game/save/data_manager.h"
#include "game/util/task_util.h"
#include "game/util/widgets.h"

namespace carom {

namespace {
// From the win decision: the interstitial after 0.5 s, the popup 0.5 s later, fading in over
// 0.65 s, then the win sound and the star bar's fill over 0.4 s.
constexpr float kWinAdDelay = 0.5f;
constexpr float kWinPopupDelay = 0.5f;
constexpr float kWinFadeSeconds = 0.65f;
constexpr float kStarFillSeconds = 0.4f;
// From the lose road's start: the lose sound and interstitial after 0.5 s, the popup 0.65 s later,
// fading in over 0.5 s.
constexpr float kLoseSoundDelay = 0.5f;
constexpr float kLosePopupDelay = 0.65f;
constexpr float kLoseFadeSeconds = 0.5f;

int currentLevelId() {
    MainHomeController* c = MainHomeController::instance;
    return c ? c->CurrentLevelID : DataManager::CurrentLevel();
}

void showInterstitial(InterstitialPosition position) {
    if (Bridge* bridge = Bridge::instance) bridge->ShowInterstitial(position);
}

void replayLevel() {
    if (MainHomeController* c = MainHomeController::instance) c->RePlayLevel();
}
}  // namespace

// ---- Results ----

void MainHomeScene::OnCheckRate() {
    // The win is kept the moment it is decided, before any prompt: a player who quits the game
    // while the rating prompt is open keeps the stars and the next level.
    storeWin(currentLevelId());
    // The rating prompt first when it is due; its close then opens the win popup.
    if (RateController* rate = RateController::instance; rate && rate->CheckRateStatus()) return;
    OnCheckWin();
}

void MainHomeScene::storeWin(int levelId) {
    DataManager::SaveStars(levelId, countStar);
    // A won level opens the next one at once, so the level-select screen offers it even to a
    // player who leaves the win popup by its level-select control rather than by NEXT.
    if (DataManager::LastLevel() <= levelId && LevelCatalog::exists(levelId + 1))
        DataManager::setLastLevel(levelId + 1);
}

void MainHomeScene::OnCheckWin() {
    const int levelId = currentLevelId();
    if (WinPopup* popup = winPopup()) {
        popup->ResetFill();
        // The flow never goes past the last level, so its popup ends the game.
        popup->ShowGameComplete(levelId == LevelCatalog::last());
    }
    // A level left meanwhile (for the level-select screen) takes its popup with it.
    const int road = road_;
    TaskUtil::Delay(*this, [this, road] {
        if (road != road_) return;
        TaskUtil::Delay(*this, [this, road] {
            if (road != road_) return;
            closeSettings();
            if (WinPopup* popup = winPopup())
                popup->Open(kWinFadeSeconds, [this] {
                    if (SoundManager* s = SoundManager::instance) s->PlayWin();
                    OnFillAmount();
                });
        }, kWinPopupDelay);
        showInterstitial(InterstitialPosition::ShowWinPopup);
    }, kWinAdDelay);
    Bridge::SendEventCompleteLevel(levelId);
}

void MainHomeScene::OnFillAmount() {
    if (WinPopup* popup = winPopup()) popup->FillStars(countFillAmount, kStarFillSeconds);
}

void MainHomeScene::OnCheckLose() {
    countSumStar = DataManager::SumStarsPassed();
    if (LosePopup* popup = losePopup()) popup->Prepare(countSumStar);
    const int road = road_;
    TaskUtil::Delay(*this, [this, road] {
        if (road != road_) return;
        if (SoundManager* s = SoundManager::instance) s->PlayLose();
        TaskUtil::Delay(*this, [this, road] {
            if (road != road_) return;
            closeSettings();
            if (LosePopup* popup = losePopup()) popup->Open(kLoseFadeSeconds);
        }, kLosePopupDelay);
        showInterstitial(InterstitialPosition::ShowFailedPopup);
    }, kLoseSoundDelay);
    Bridge::SendEventCompleteLevel(currentLevelId());
}

void MainHomeScene::closePopups() {
    if (WinPopup* popup = winPopup()) popup->Close();
    if (LosePopup* popup = losePopup()) popup->Close();
}

bool MainHomeScene::popupDue() const {
    const bool popupOpen = isShown(popUpWin) || isShown(popUpLose);
    return (isWin || isDie) && !popupOpen;
}

// ---- Replay, next and skip ----

void MainHomeScene::RePlay() {
    if (isDie || isWin || menuOpen_ || selectOpen()) return;
    if (!moveBehindFade([this] {
            OnRePlayGameUI();
            replayLevel();
        }))
        return;
    isMove = true;
    if (HumanMove* man = HumanMove::instance) man->isCheck = false;
    freezePlayer(true);
    if (Entity* holder = parentItem.get())
        for (Entity* item : holder->children()) scene().destroy(*item);
    showInterstitial(InterstitialPosition::RePlayClick);
}

void MainHomeScene::RePlayWin() {
    if (moving_) return;
    isMove = true;
    if (HumanMove* man = HumanMove::instance) man->isMove = true;
    if (WinPopup* popup = winPopup()) popup->Leave();
    moveBehindFade([this] {
        if (WinPopup* popup = winPopup()) popup->Close();
        OnRePlayGameUI();
        replayLevel();
    });
}

void MainHomeScene::RePlayLose() {
    if (moving_) return;
    isMove = true;
    if (LosePopup* popup = losePopup()) popup->Leave();
    moveBehindFade([this] {
        if (LosePopup* popup = losePopup()) popup->Close();
        OnRePlayGameUI();
        replayLevel();
    });
}

void MainHomeScene::OnClickNextLevel() {
    // Past the last level there is, the win popup stays where it is.
    MainHomeController* controller = MainHomeController::instance;
    if (moving_ || !controller || !controller->HasNextLevel()) return;
    isWin = false;
    if (WinPopup* popup = winPopup()) popup->Leave();
    moveBehindFade([this] {
        if (WinPopup* popup = winPopup()) popup->Close();
        OnRePlayGameUI();
        if (MainHomeController* c = MainHomeController::instance) c->NextLevelAction();
    });
}

void MainHomeScene::SkipLevel() {
    if (isDie || isWin || menuOpen_ || moving_ || selectOpen()) return;
    // No video is asked for a skip that has no level to go to, and play goes on as it was.
    MainHomeController* controller = MainHomeController::instance;
    if (!controller || !controller->HasNextLevel()) return;
    isMove = true;
    if (Bridge* bridge = Bridge::instance)
        bridge->ShowReward([this] {
            if (!moveBehindFade([this] {
                    OnRePlayGameUI();
                    if (MainHomeController* c = MainHomeController::instance) c->SkipLevel();
                }))
                return;
            freezePlayer(true);
        });
}

// ---- The level-select screen ----

bool MainHomeScene::selectOpen() const { return isShown(containerSelect); }

void MainHomeScene::LoadSelect() {
    // Not over the menu, and not while a decided level's popup is still to come (it has its own
    // control); once more only when the first has faded in.
    if (menuOpen_ || moving_ || selectOpen() || popupDue()) return;
    if (SoundManager* s = SoundManager::instance) s->PlayAudioClip(s->selectLevel);
    // The levels passed out of the levels this game has, so it never promises one that is not there.
    const int levels = LevelCatalog::last();
    const int passed = std::clamp(DataManager::LastLevel() - 1, 0, levels);
    setLabel(textComplete, std::to_string(passed) + "/" + std::to_string(levels));
    countSumStar = DataManager::SumStarsPassed();
    setLabel(textStar, std::to_string(countSumStar));
    isMove = true;
    if (WinPopup* popup = winPopup(); popup && popup->isOpen()) popup->Leave();
    if (LosePopup* popup = losePopup(); popup && popup->isOpen()) popup->Leave();
    if (!moveBehindFade([this] {
        SoundManager::playMusicOf(&SoundManager::listMusicSelectLevel);
        closePopups();
        closeSettings();
        // The level waits, stopped, behind the screen; it is played afresh when the player returns.
        if (MainHomeController* c = MainHomeController::instance) setShown(c->levelRoot, false);
        OnRePlayGameUI();
        setShown(panel_Top, false);
        setShown(containerSelect, true);
        if (ListLevel* list = ListLevel::instance) list->OnOpen(false, false);
    }))
        return;
    // The level stops here, under the fade, as behind the menu: the player's figure is out of
    // reach and no shot in flight lands; the enemies hold fire under the fade.
    selecting_ = true;
    freezePlayer(true);
    clearProjectiles();
}

void MainHomeScene::OnClickBackHome() {
    if (!selectOpen()) return;
    moveBehindFade([this] {
        // Back to the level in progress, so the game-play music.
        SoundManager::playMusicOf(&SoundManager::listMusicGamePlay);
        setShown(panel_Top, true);
        setShown(containerSelect, false);
        OnRePlayGameUI();
        replayLevel();
    });
}

}  // namespace carom
