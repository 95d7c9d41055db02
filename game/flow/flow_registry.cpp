/*
 * Tells the component registry which game-flow and menu components exist, which of their members
 * are fields known by name and which of their methods can be found by name. registerFlowComponents
 * is the entry point and hands the larger types to helpers private to this unit. Each string
 * spells the member it stands beside, but the compiler checks only the member pointer, so renaming
 * a member means looking at its string by hand.
 */
#include "game/flow/flow_registry.h"

#include "engine/assets/registry.h"
#include "game/flow/canvas_fit.h"
#include "game/flow/game_pause.h"
#include "game/flow/level_player.h"
#include "game/flow/main_home_controller.h"
#include "game/flow/main_home_scene.h"
#include "game/flow/out_of_shots_pulse.h"
#include "game/flow/scale_level_play.h"
#include "game/flow/screen_keys.h"
#include "game/menus/base_button.h"
#include "game/menus/rate_registry.h"
#include "game/menus/lose_popup.h"
#include "game/menus/setting_popup.h"
#include "game/menus/win_popup.h"

namespace carom {

namespace {

// The counters of play are left out because LevelPlayer::onStart copies them from the three sums.
// The sums matter later too: sumBullet refills the gun in RewardBullet, and sumEnemy is taken off
// the gun shots fired for the star rating. The weapon flags may overlap, as onStart prefers the
// gun, then the bazooka, then the grenade: with isGun and isBazooka both true the level starts
// with the gun.
void registerLevelPlayer(ComponentRegistry& registry) {
    registry.add<LevelPlayer>("LevelPlayer")
        .field("Human", &LevelPlayer::Human)
        .field("Gun", &LevelPlayer::Gun)
        .field("Bazooka", &LevelPlayer::Bazooka)
        .field("Grenade", &LevelPlayer::Grenade)
        .field("parentBullet", &LevelPlayer::parentBullet)
        .field("sumEnemy", &LevelPlayer::sumEnemy, kCount)
        .field("sumBullet", &LevelPlayer::sumBullet, kCount)
        .field("sumBulletBazooka", &LevelPlayer::sumBulletBazooka, kCount)
        .field("isGun", &LevelPlayer::isGun)
        .field("isBazooka", &LevelPlayer::isBazooka)
        .field("isGrenade", &LevelPlayer::isGrenade);
}

// mainHomeScene may stay unset, as the controller then falls back on MainHomeScene::instance.
// LevelPlay is the parent a loaded level is placed under. With isTest set, onStart starts no
// level, while unlockAllLevel still takes effect because it is handled first. The level's root,
// player and number are not fields, since LoadLevel sets them.
void registerController(ComponentRegistry& registry) {
    registry.add<MainHomeController>("MainHomeController")
        .field("mainHomeScene", &MainHomeController::mainHomeScene)
        .field("LevelPlay", &MainHomeController::LevelPlay)
        .field("textLevel", &MainHomeController::textLevel)
        .field("unlockAllLevel", &MainHomeController::unlockAllLevel)
        .field("isTest", &MainHomeController::isTest)
        .method("PlayLevel", &MainHomeController::PlayLevel)
        .method("PlayCurrentLevel", &MainHomeController::PlayCurrentLevel)
        .method("PlaySelectLevel", &MainHomeController::PlaySelectLevel)
        .method("ClosePopUpLv", &MainHomeController::ClosePopUpLv);
}

// Takes the type entry by reference, so the calls add to the one MainHomeScene entry. The order
// inside listBullet and listBulletBazooka counts: LevelPlayer shows icons from index 0 and hides
// the one at the new count, so a shot that leaves 2 hides index 2, the third icon.
void registerScreenFields(ComponentType<MainHomeScene>& t) {
    using S = MainHomeScene;
    t.field("weaponFrameGun", &S::weaponFrameGun).field("weaponFrameBazooka", &S::weaponFrameBazooka)
        .field("weaponFrameGrenade", &S::weaponFrameGrenade)
        .field("imVideoGun", &S::imVideoGun).field("imVideoBazooka", &S::imVideoBazooka)
        .field("ScrollViewBullet", &S::ScrollViewBullet).field("ScrollViewBazooka", &S::ScrollViewBazooka)
        .field("listBullet", &S::listBullet).field("listBulletBazooka", &S::listBulletBazooka)
        .field("textGun", &S::textGun).field("textBazooka", &S::textBazooka)
        .field("colBefore", &S::colBefore).field("colAfter", &S::colAfter)
        .field("imCircle", &S::imCircle).field("textProgress", &S::textProgress)
        .field("imL", &S::imL).field("imR", &S::imR).field("imHumanL", &S::imHumanL).field("imHumanR", &S::imHumanR)
        .field("musicImage", &S::musicImage).field("soundImage", &S::soundImage)
        .field("musicEnableSprite", &S::musicEnableSprite).field("musicDisableSprite", &S::musicDisableSprite)
        .field("soundEnableSprite", &S::soundEnableSprite).field("soundDisableSprite", &S::soundDisableSprite)
        .field("settingPopup", &S::settingPopup)
        .field("Image_Play", &S::Image_Play).field("itemPlay", &S::itemPlay).field("PosUp", &S::PosUp)
        .field("panel_Top", &S::panel_Top).field("containerSelect", &S::containerSelect)
        .field("listLevel", &S::listLevel).field("ParentLevel", &S::ParentLevel)
        .field("popUpWin", &S::popUpWin).field("popUpLose", &S::popUpLose)
        .field("textComplete", &S::textComplete).field("textStar", &S::textStar)
        .field("fadeScreen", &S::fadeScreen).field("parentItem", &S::parentItem)
        .field("canvasScaler", &S::canvasScaler).field("textLevelStopped", &S::textLevelStopped);
}

// Some names here are registered on other types as well, such as PlayCurrentLevel on
// MainHomeController and OnMusicButtonClick on SettingPopup. Each has its own member pointer, so
// changing one leaves the other as it is.
void registerScreenMethods(ComponentType<MainHomeScene>& t) {
    using S = MainHomeScene;
    t.method("OnGun", &S::OnGun).method("OnBazooka", &S::OnBazooka).method("OnGrenade", &S::OnGrenade)
        .method("MoveLeft", &S::MoveLeft).method("MoveRight", &S::MoveRight)
        .method("MoveUp", &S::MoveUp).method("MoveUpBtn", &S::MoveUpBtn)
        .method("OnMusicButtonClick", &S::OnMusicButtonClick).method("OnSoundButtonClick", &S::OnSoundButtonClick)
        .method("UpdateMusicState", &S::UpdateMusicState).method("UpdateSoundState", &S::UpdateSoundState)
        .method("OnSetting", &S::OnSetting).method("BackMenuGamePlay", &S::BackMenuGamePlay)
        .method("PlayCurrentLevel", &S::PlayCurrentLevel).method("RePlay", &S::RePlay)
        .method("RePlayWin", &S::RePlayWin).method("RePlayLose", &S::RePlayLose)
        .method("OnClickNextLevel", &S::OnClickNextLevel).method("SkipLevel", &S::SkipLevel)
        .method("LoadSelect", &S::LoadSelect).method("OnClickBackHome", &S::OnClickBackHome);
}

void registerMenus(ComponentRegistry& registry) {
    registry.add<SettingPopup>("SettingPopup")
        .field("container", &SettingPopup::container)
        .field("soundImage", &SettingPopup::soundImage).field("musicImage", &SettingPopup::musicImage)
        .field("soundEnableSprite", &SettingPopup::soundEnableSprite)
        .field("soundDisableSprite", &SettingPopup::soundDisableSprite)
        .field("musicEnableSprite", &SettingPopup::musicEnableSprite)
        .field("musicDisableSprite", &SettingPopup::musicDisableSprite)
        .field("textNotice", &SettingPopup::textNotice)
        .method("OnOpen", &SettingPopup::OnOpen)
        .method("OnClose", &SettingPopup::OnClose)
        .method("OnSoundButtonClick", &SettingPopup::OnSoundButtonClick)
        .method("OnMusicButtonClick", &SettingPopup::OnMusicButtonClick)
        .method("OnPrivacyButtonClick", &SettingPopup::OnPrivacyButtonClick)
        .method("OnRateUs", &SettingPopup::OnRateUs)
        .method("OnMoreGame", &SettingPopup::OnMoreGame);
    // textTitleWin is also written by LevelPlayer, which puts the rating's title there when the
    // level is won.
    registry.add<WinPopup>("WinPopup")
        .field("card", &WinPopup::card)
        .field("textTitleWin", &WinPopup::textTitleWin)
        .field("imFillAmount", &WinPopup::imFillAmount)
        .field("levels", &WinPopup::levels)
        .field("replay", &WinPopup::replay)
        .field("next", &WinPopup::next)
        .field("levelSelect", &WinPopup::levelSelect)
        .field("textTitleComplete", &WinPopup::textTitleComplete)
        .field("textThanks", &WinPopup::textThanks);
    registry.add<LosePopup>("LosePopup")
        .field("card", &LosePopup::card)
        .field("textTitleLose", &LosePopup::textTitleLose)
        .field("textStarLose", &LosePopup::textStarLose);
    registry.add<BaseButton>("BaseButton")
        .field("completedAnimCallback", &BaseButton::completedAnimCallback)
        .field("percentScale", &BaseButton::percentScale)
        .field("isSound", &BaseButton::isSound)
        .method("ButtonClick", &BaseButton::ButtonClick);
    // Called from here so that one call to registerFlowComponents covers the rating components
    // too.
    registerRatingComponents(registry);
}

}  // namespace

void registerFlowComponents(ComponentRegistry& registry) {
    registry.add<ScaleLevelPlay>("ScaleLevelPlay").field("cam", &ScaleLevelPlay::cam);
    // Has no fields: it takes its starting match from the CanvasScaler on the same entity, so the
    // value is set there.
    registry.add<CanvasFit>("CanvasFit");
    // Resume is registered for the overlay's press. It ends only the application's pause, so an ad
    // still showing keeps time stopped.
    registry.add<Games::GamePause>("GamePause")
        .field("overlay", &Games::GamePause::overlay)
        .method("Resume", &Games::GamePause::Resume);
    registerLevelPlayer(registry);
    registerController(registry);
    // The & matters, as both helpers must add to the registry's own entry and not to a copy. The
    // reference is used up before the next add, so nothing here relies on it staying valid while
    // the registry grows.
    auto& screen = registry.add<MainHomeScene>("MainHomeScene");
    registerScreenFields(screen);
    registerScreenMethods(screen);
    registry.add<ScreenKeys>("ScreenKeys")
        .field("escape", &ScreenKeys::escape)
        .field("replay", &ScreenKeys::replay)
        .field("confirm", &ScreenKeys::confirm);
    registry.add<OutOfShotsPulse>("OutOfShotsPulse")
        .field("widgets", &OutOfShotsPulse::widgets)
        .field("percentScale", &OutOfShotsPulse::percentScale);
    registerMenus(registry);
}

}  // namespace carom
