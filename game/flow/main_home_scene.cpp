/*
 * Drives the display over a level and the moves that leave it. Button handlers set flags such as
 * isMove and pass the request to the current level or the player's figure, while the weapon panel
 * is read back from the level every frame. Changes of level or screen go through moveBehindFade,
 * which lets one move run at a time and does its work at full cover. OnRePlayGameUI then clears
 * the flags and counts a new road, before the caller loads a level. The menu works differently: it
 * keeps the level, freezes the player's body, and settles any waiting win or death once its
 * overlay has faded out.
 */
#include "game/flow/main_home_scene.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_system.h"
#include "game/ads/bridge.h"
#include "game/audio/sound_manager.h"
#include "game/flow/game_pause.h"
#include "game/flow/level_player.h"
#include "game/flow/main_home_controller.h"
#include "game/menus/rate_controller.h"
#include "game/menus/lose_popup.h"
#include "game/menus/list_level.h"
#include "game/menus/setting_popup.h"
#include "game/menus/win_popup.h"
#include "game/player/human_move.h"
#include "game/util/widgets.h"

namespace carom {

namespace {
// Covering and uncovering take this long each, so a move's work runs 0.5 s after the press and the
// screen is clear after about 1 s.
constexpr float kFadeSeconds = 0.5f;
constexpr float kRingSeconds = 0.5f;
// The height the menu overlay's play control rises to while the menu shows.
constexpr float kMenuPlayHeight = 140.0f;
constexpr Color kWalkTint{0, 1, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};

// With the default rounding mode, 1 of 8 enemies gives 12.5 and reads "12%", while 3 of 8 gives
// 37.5 and reads "38%".
std::string percentText(float fraction) {
    // Halves go to the even neighbour, as the ring's reading always has.
    return std::to_string(static_cast<int>(std::nearbyint(fraction * 100.0f))) + "%";
}

// Tweens of a widget's value, owned by the screen (which lives for the whole run).
TweenHandle tweenValue(Entity& owner, EntityHandle widget, float (*get)(EntityHandle),
                       void (*set)(EntityHandle, float), float end, float seconds) {
    // The lambdas keep the handle rather than the entity pointer, so the widget is looked up again
    // at each step.
    return owner.scene().system<TweenSystem>().floatTo(
        owner, widget.get(), [widget, get] { return get(widget); }, [widget, set](float v) { set(widget, v); },
        end, seconds);
}
TweenHandle tweenGroupAlpha(Entity& owner, EntityHandle group, float alpha, float seconds) {
    return tweenValue(owner, group, groupAlpha, setGroupAlpha, alpha, seconds);
}
TweenHandle tweenImageAlpha(Entity& owner, EntityHandle image, float alpha, float seconds) {
    return tweenValue(owner, image, imageAlpha, setImageAlpha, alpha, seconds);
}
TweenHandle tweenRectY(Entity& owner, EntityHandle widget, float y, float seconds) {
    return tweenValue(owner, widget, rectY, setRectY, y, seconds);
}
// The image is also the tween's target, which is how MoveUp can stop a running tint through
// killTarget.
TweenHandle tweenTint(Entity& owner, EntityHandle image, Color tint, float seconds) {
    return owner.scene().system<TweenSystem>().colorTo(
        owner, image.get(), [image] { return imageColor(image); }, [image](Color c) { setImageColor(image, c); },
        tint, seconds);
}
}  // namespace

void MainHomeScene::onCreated() { instance = this; }

// Only the registered screen clears the pointer, so removing an older one leaves a newer screen's
// registration in place.
void MainHomeScene::onRemoved() {
    if (instance == this) instance = nullptr;
}

void MainHomeScene::onStart() {
    scene().system<Input>().setMultiTouchEnabled(false);
    SetDefaultUI();
    OnColorGunBefore();
    OnColorBazookaBefore();
    // Each canvas of the screen fits itself to the window, now and after every resize (CanvasFit).
}

void MainHomeScene::onUpdate() { showSelectedWeapon(); }

// Looked up afresh on each use because replay, skip and next replace the level; it is null when
// none is loaded, so callers test it.
LevelPlayer* MainHomeScene::level() const { return MainHomeController::currentLevel(); }

bool MainHomeScene::playBlocked() const {
    // moving_ drops at full cover, but fading() holds until the fade image is hidden half a second
    // later, so both halves of a move block play.
    return Games::GamePause::gamePaused() || menuOpen_ || moving_ || isShown(settingPopup) || isShown(popUpWin) ||
           isShown(popUpLose) || fading() || selectOpen() ||
           RateController::promptOpen();
}

WinPopup* MainHomeScene::winPopup() const {
    return popUpWin.component<WinPopup>();
}

LosePopup* MainHomeScene::losePopup() const {
    return popUpLose.component<LosePopup>();
}

bool MainHomeScene::moveBehindFade(Callback<> atCover) {
    if (moving_) return false;
    moving_ = true;
    StartFadeScreen([this, atCover] {
        // Cleared before atCover runs, so a callback that starts a further move is not refused.
        moving_ = false;
        atCover();
    });
    return true;
}

// OnClose is called only on an active popup, so the result and select roads can call this whether
// or not the settings are open.
void MainHomeScene::closeSettings() {
    if (auto* popup = settingPopup.component<SettingPopup>(); popup && popup->entity().activeSelf())
        popup->OnClose();
}

// ---- Screen fade ----

void MainHomeScene::StartFadeScreen(Callback<> callback) {
    setShown(fadeScreen, true);
    // InBack first swings a little the other way, so the early steps pass alphas just below the
    // starting value.
    tweenImageAlpha(entity(), fadeScreen, 1.0f, kFadeSeconds)
        .setEase(Ease::InBack)
        .onComplete([this, callback] {
            EndFadeScreen();
            callback();
        });
}

bool MainHomeScene::fading() const { return isShown(fadeScreen); }

void MainHomeScene::EndFadeScreen() {
    // The image stays shown until the tween ends; hiding it is what turns fading() false.
    EntityHandle fade = fadeScreen;
    tweenImageAlpha(entity(), fade, 0.0f, kFadeSeconds)
        .setEase(Ease::OutBack)
        .onComplete([fade] { setShown(fade, false); });
}

// ---- Display ----

void MainHomeScene::Progress() {
    Log::line("tesProgress");
    LevelPlayer* lv = level();
    const float from = percent;
    // Each death adds an equal share: with 4 enemies the target goes 0, 0.25, 0.5 and so on. The
    // divisor falls back to 1 when there is no level or no enemy count, which avoids dividing by
    // zero. percent holds the target at once, while the ring takes half a second to reach it.
    percent += 1.0f / static_cast<float>(lv && lv->sumEnemy > 0 ? lv->sumEnemy : 1);
    EntityHandle ring = imCircle, label = textProgress;
    // Each death tweens its own number from the previous target, so two quick deaths both count.
    auto shown = std::make_shared<float>(from);
    // There is no target widget here: both lambdas share the number and keep it alive for as long
    // as the tween holds them.
    scene().system<TweenSystem>().floatTo(
        entity(), nullptr, [shown] { return *shown; },
        [shown, ring, label](float n) {
            *shown = n;
            setFillAmount(ring, n);
            setLabel(label, percentText(n));
        },
        percent, kRingSeconds);
}

// Marks the gun as needing a video to refill; the reward in OnGun undoes this look through
// OnColorGunBefore.
void MainHomeScene::OnColorGunAfter() {
    setImageColor(weaponFrameGun, colAfter);
    setShown(imVideoGun, true);
}

void MainHomeScene::OnColorBazookaAfter() {
    setImageColor(weaponFrameBazooka, colAfter);
    setShown(imVideoBazooka, true);
}

void MainHomeScene::OnColorGunBefore() {
    setImageColor(weaponFrameGun, colBefore);
    setShown(imVideoGun, false);
}

void MainHomeScene::OnColorBazookaBefore() {
    setImageColor(weaponFrameBazooka, colBefore);
    setShown(imVideoBazooka, false);
}

void MainHomeScene::OnResetProgress() {
    setFillAmount(imCircle, 0);
    setLabel(textProgress, "0%");
    // The stored target must go back to zero with the ring, or the next level's first death would
    // add to the old total.
    percent = 0;
}

void MainHomeScene::ResetCountBulletBazooka() {
    for (std::size_t i = 0; i < listBullet.size(); ++i) {
        setShown(listBullet[i], false);
        // The rocket strip may be shorter than the bullet strip, so the shared index is checked
        // first.
        if (i < listBulletBazooka.size()) setShown(listBulletBazooka[i], false);
    }
}

// The weapon is the level's, chosen by its template at the start, by the weapon buttons, and by
// the aiming rig's return to the gun after a throw; a release fires the gun, else the bazooka, else
// the grenade. Following it every frame keeps the panel right whichever of them changed it. A
// grenade is charged to the gun's bullets, so their strip stays.
void MainHomeScene::showSelectedWeapon() {
    const LevelPlayer* lv = level();
    const bool bazooka = lv && !lv->isGun && lv->isBazooka;
    const bool grenade = lv && !lv->isGun && !lv->isBazooka && lv->isGrenade;
    // With no level loaded both flags are false, so the gun is framed and the bullet strip shown.
    setShown(weaponFrameGun, !bazooka && !grenade);
    setShown(weaponFrameBazooka, bazooka);
    setShown(weaponFrameGrenade, grenade);
    setShown(ScrollViewBullet, !bazooka);
    setShown(ScrollViewBazooka, bazooka);
}

void MainHomeScene::OnRePlayGameUI() {
    isWin = isLose = isMove = isDie = false;
    // When the select screen opens, selecting_ drops here and containerSelect is shown later in
    // the same callback, so levelHeld() passes from one to the other.
    menuOpen_ = resuming_ = selecting_ = false;
    // Delayed popup steps compare the road they started on with this one. A win decided on road 3
    // finds 4 here after a replay, and its remaining steps return without opening anything.
    ++road_;
    // Callers that load a level do so after this returns, so this still reads the outgoing one;
    // onUpdate corrects the panel on a later frame.
    showSelectedWeapon();
    OnColorGunBefore();
    OnColorBazookaBefore();
    ResetCountBulletBazooka();
    OnResetProgress();
    setShown(textLevelStopped, false);
}

void MainHomeScene::ShowLevelStopped() { setShown(textLevelStopped, true); }

void MainHomeScene::SetDefaultUI() {
    UpdateMusicState();
    UpdateSoundState();
    SoundManager::playMusicOf(&SoundManager::listMusicGamePlay);
}

// ---- Weapon panel ----

void MainHomeScene::OnGun() {
    isMove = true;
    if (HumanMove* man = HumanMove::instance) man->isCheck = false;
    LevelPlayer* lv = level();
    if (lv) lv->OnGun();
    showSelectedWeapon();
    SoundManager::playClipOf(&SoundManager::reGun);
    // The gun is selected even when empty; the video is then offered on top of that choice.
    if (lv && lv->countBullet == 0 && Bridge::instance)
        Bridge::instance->ShowReward([this] {
            OnColorGunBefore();
            // The level is fetched again because the one that asked may have been replaced by the
            // time the reward arrives.
            if (LevelPlayer* current = level()) current->RewardBullet();
        });
}

void MainHomeScene::OnBazooka() {
    isMove = true;
    if (HumanMove* man = HumanMove::instance) man->isCheck = false;
    LevelPlayer* lv = level();
    if (lv) lv->OnBazooka();
    showSelectedWeapon();
    SoundManager::playClipOf(&SoundManager::reGun);
    // A level that gives no rockets has none to refill: a video would earn nothing.
    if (lv && lv->countBulletBazooka == 0 && lv->sumBulletBazooka > 0 && Bridge::instance)
        Bridge::instance->ShowReward([this] {
            OnColorBazookaBefore();
            if (LevelPlayer* current = level()) current->RewardBazooka();
        });
}

// No video is offered here, since a grenade spends the gun's bullets and has no stock of its own
// to refill.
void MainHomeScene::OnGrenade() {
    if (HumanMove* man = HumanMove::instance) man->isCheck = false;
    if (LevelPlayer* lv = level()) lv->OnGrenade();
    showSelectedWeapon();
}

// ---- Move buttons ----

void MainHomeScene::MoveLeft() {
    if (isDie) return;
    SoundManager::playClipOf(&SoundManager::playMove);
    if (HumanMove* man = HumanMove::instance) man->OnMoveLeft();
    tweenTint(entity(), imL, kWalkTint, 0.2f);
    setImageColor(imR, kWhite);
}

void MainHomeScene::MoveRight() {
    if (isDie) return;
    Log::line("move R");
    SoundManager::playClipOf(&SoundManager::playMove);
    if (HumanMove* man = HumanMove::instance) man->OnMoveRight();
    setImageColor(imL, kWhite);
    tweenTint(entity(), imR, kWalkTint, 0.2f);
}

// Unlike a press, a release is not refused when isDie is set, so a button held at the moment of
// death still lets go and turns white.
void MainHomeScene::MoveUp() {
    MoveUpBtn();
    // A quick tap must not leave a button green when its tint tween ends after the release.
    auto& tweens = scene().system<TweenSystem>();
    tweens.killTarget(imL.get());
    tweens.killTarget(imR.get());
    setImageColor(imL, kWhite);
    setImageColor(imR, kWhite);
}

void MainHomeScene::MoveUpBtn() {
    if (HumanMove* man = HumanMove::instance) {
        man->timeMove = 0;
        man->isCheck = true;
        man->isMove = false;
    }
}

void MainHomeScene::ShowImageHumanLeft() {
    setShown(imHumanL, true);
    setShown(imHumanR, false);
}

void MainHomeScene::ShowImageHumanRight() {
    setShown(imHumanL, false);
    setShown(imHumanR, true);
}

// ---- Switches ----

void MainHomeScene::OnMusicButtonClick() {
    SoundManager* s = SoundManager::instance;
    if (!s) return;
    s->setMusicEnable(!s->MusicEnable());
    // The icon is read back from the sound manager, so it has to be refreshed after the switch is
    // flipped.
    UpdateMusicState();
    s->UpdateSoundBG();
}

void MainHomeScene::OnSoundButtonClick() {
    SoundManager* s = SoundManager::instance;
    if (!s) return;
    s->setSoundEnable(!s->SoundEnable());
    UpdateSoundState();
}

void MainHomeScene::UpdateMusicState() {
    // Without a sound manager the icon shows music as on.
    const bool on = SoundManager::instance ? SoundManager::instance->MusicEnable() : true;
    setImageSprite(musicImage, on ? musicEnableSprite : musicDisableSprite);
}

void MainHomeScene::UpdateSoundState() {
    const bool on = SoundManager::instance ? SoundManager::instance->SoundEnable() : true;
    setImageSprite(soundImage, on ? soundEnableSprite : soundDisableSprite);
}

void MainHomeScene::OnSetting() {
    // Nothing may cover a decided level's popup.
    if (isWin || isDie) return;
    if (auto* popup = settingPopup.component<SettingPopup>()) popup->OnOpen();
}

// ---- Menu overlay ----

void MainHomeScene::freezePlayer(bool frozen) {
    // Takes the figure's body out of the simulation; without a level or a body nothing happens.
    // Only PlayCurrentLevel turns it back on here, because replay, skip and the select screen
    // freeze a level that is about to be replaced or played afresh.
    LevelPlayer* lv = level();
    if (Body* body = lv ? lv->Human.component<Body>() : nullptr) body->setSimulated(!frozen);
}

void MainHomeScene::clearProjectiles() {
    LevelPlayer* lv = level();
    Entity* holder = lv ? lv->parentBullet.get() : nullptr;
    if (!holder) return;
    for (Entity* projectile : holder->children()) scene().destroy(*projectile);
}

void MainHomeScene::BackMenuGamePlay() {
    if (isDie || isWin || menuOpen_ || moving_) return;
    isMove = true;
    // Set at the press rather than at full cover, so levelHeld() already puts off a win or death
    // that falls due during the fade.
    menuOpen_ = true;
    if (HumanMove* man = HumanMove::instance) man->isCheck = false;
    freezePlayer(true);
    clearProjectiles();
    // The result can be ignored because moving_ was tested above, so this move is not refused.
    moveBehindFade([this] {
        SoundManager::playMusicOf(&SoundManager::listMusicMainMenu);
        setShown(Image_Play, true);
        tweenGroupAlpha(entity(), Image_Play, 1.0f, 0.5f);
        EntityHandle button = itemPlay;
        // The button takes the higher canvas order only once it has risen; PlayCurrentLevel lowers
        // it again before sliding the button back.
        tweenRectY(entity(), button, kMenuPlayHeight, 0.2f).onComplete([button] { setCanvasOrder(button, 13); });
        if (LevelPlayer* lv = level()) setShown(lv->parentBullet, true);
    });
}

void MainHomeScene::PlayCurrentLevel() {
    // One resume per menu, however many presses (a tap and a key) ask for it.
    if (!menuOpen_ || resuming_) return;
    // menuOpen_ stays set through both tweens, about 0.45 s in all, so this flag is what turns
    // away a second press during that time.
    resuming_ = true;
    // Removes whatever was added to the holder since the menu was opened, so play resumes with no
    // shot in the air.
    clearProjectiles();
    SoundManager::playClipOf(&SoundManager::playButton);
    freezePlayer(false);
    setCanvasOrder(itemPlay, 10);
    tweenRectY(entity(), itemPlay, rectY(PosUp), 0.2f).onComplete([this] {
        SoundManager::playMusicOf(&SoundManager::listMusicGamePlay);
        isMove = false;
        EntityHandle overlay = Image_Play;
        tweenGroupAlpha(entity(), overlay, 0.0f, 0.25f).onComplete([this, overlay] {
            // Cleared before the checks below, since levelHeld() would otherwise still report the
            // level as held by the menu.
            menuOpen_ = resuming_ = false;
            // What fell due behind the menu is decided now, a death before a win.
            if (LevelPlayer* lv = level()) {
                if (isDie || isLose) lv->CheckLose();
                if (lv->winPending()) lv->CheckWin();
            }
            setShown(overlay, false);
            // Full alpha is restored only after the overlay is hidden; the other way round it
            // could flash back over the level.
            setGroupAlpha(overlay, 1);
        });
    });
}

}  // namespace carom
