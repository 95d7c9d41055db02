#pragma once

#include <vector>

#include "engine/assets/refs.h"
#include "engine/core/callback.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace carom {

class LevelPlayer;
class LosePopup;
class WinPopup;

// The game screen: the heads-up display over the level (weapon panel, enemy progress ring, move
// buttons, switches, menu overlay), the screen fade, and the roads to the win and lose popups and
// between levels and screens (main_home_results.cpp; the popups themselves are WinPopup and
// LosePopup). It also holds the flags through which the player, the enemies, the props and the
// aiming rigs learn that the player is dead, the level lost, or a control pressed.
class MainHomeScene : public Component {
  public:
    static inline MainHomeScene* instance = nullptr;

    // Weapon panel.
    // The frame stands on the weapon a release would fire (showSelectedWeapon).
    EntityHandle weaponFrameGun, weaponFrameBazooka, weaponFrameGrenade;
    EntityHandle imVideoGun, imVideoBazooka;
    EntityHandle ScrollViewBullet, ScrollViewBazooka;
    std::vector<EntityHandle> listBullet, listBulletBazooka;
    EntityHandle textGun, textBazooka;
    Color colBefore{1, 1, 1, 1};
    Color colAfter{0.6f, 0.6f, 0.6f, 1};
    // Enemy progress ring.
    EntityHandle imCircle, textProgress;
    // Move buttons and the pictures of the player facing either way.
    EntityHandle imL, imR, imHumanL, imHumanR;
    // Switches.
    EntityHandle musicImage, soundImage;
    SpriteRef musicEnableSprite, musicDisableSprite, soundEnableSprite, soundDisableSprite;
    EntityHandle settingPopup;
    // Menu overlay.
    EntityHandle Image_Play, itemPlay, PosUp;
    // Screens and popups.
    EntityHandle panel_Top, containerSelect, listLevel, ParentLevel;
    // The popups' roots, carrying WinPopup and LosePopup.
    EntityHandle popUpWin, popUpLose;
    EntityHandle textComplete, textStar, fadeScreen, parentItem;
    // The notice that the level's play has stopped (an item reached its trigger): replay or skip.
    EntityHandle textLevelStopped;
    EntityHandle canvasScaler;

    // Run time.
    bool isDie = false;
    bool isLose = false;
    bool isMove = false;
    bool isWin = false;
    float percent = 0;
    int countStar = 0;
    float countFillAmount = 0;
    int countSumStar = 0;

    void onCreated() override;
    void onStart() override;
    // Every frame: the weapon panel follows the level's choice of weapon.
    void onUpdate() override;
    void onRemoved() override;

    // Screen fade: covers the screen, runs `callback` at full cover, uncovers.
    void StartFadeScreen(Callback<> callback);
    void EndFadeScreen();
    // Whether the fade stands over the screen, covering or uncovering it.
    bool fading() const;

    // Display, called by the level rules.
    void Progress();
    void OnColorGunAfter();
    void OnColorBazookaAfter();
    void OnColorGunBefore();
    void OnColorBazookaBefore();
    void OnResetProgress();
    void ResetCountBulletBazooka();
    void OnRePlayGameUI();
    // Play has stopped undecided: the notice shows until the next level or replay.
    void ShowLevelStopped();
    void SetDefaultUI();

    // Controls.
    void OnGun();
    void OnBazooka();
    void OnGrenade();
    void MoveLeft();
    void MoveRight();
    void MoveUp();
    void MoveUpBtn();
    void ShowImageHumanLeft();
    void ShowImageHumanRight();
    void OnMusicButtonClick();
    void OnSoundButtonClick();
    void UpdateMusicState();
    void UpdateSoundState();
    void OnSetting();
    void BackMenuGamePlay();
    void PlayCurrentLevel();
    // From the menu control until play has resumed: a decision falling due meanwhile waits for
    // the resume.
    bool menuOpen() const { return menuOpen_; }
    // The level waits behind the menu or the level-select screen, from the press that opens it: a
    // win or a death falling due meanwhile is not decided there (the menu's resume decides it; the
    // select screen's back control plays the level afresh).
    bool levelHeld() const { return menuOpen_ || selecting_ || selectOpen(); }
    // Whether something stands between the player and the level: time stopped, the menu, a popup,
    // a fade, or a move to another level under way. The level then takes no aim, shot or walk.
    bool playBlocked() const;
    // The popups' components, or nullptr when the screen has none.
    WinPopup* winPopup() const;
    LosePopup* losePopup() const;

    // Results and navigation. A decided win comes to OnCheckRate, which stores its stars and
    // progress and then opens the rating prompt when it is due; OnCheckWin (from there, or from
    // the prompt's close) opens the win popup.
    void OnCheckRate();
    void OnCheckWin();
    void OnCheckLose();
    void OnFillAmount();
    void RePlay();
    void RePlayWin();
    void RePlayLose();
    void OnClickNextLevel();
    void SkipLevel();
    // Opens the level-select screen behind the fade, from play or from either popup; the level on
    // screen is left (a popup is put away, the level paused) and comes back afresh from there.
    void LoadSelect();
    void OnClickBackHome();
    // The level-select screen is on (or being faded in).
    bool selectOpen() const;

  private:
    LevelPlayer* level() const;
    // Frames the weapon a release would fire and shows its ammunition strip.
    void showSelectedWeapon();
    void freezePlayer(bool frozen);
    void clearProjectiles();
    void closePopups();
    // Keeps the win of `levelId`: its stars (never fewer than stored) and the next level opened.
    void storeWin(int levelId);
    // The level is decided and its popup is not open yet: the controls that leave it wait.
    bool popupDue() const;
    // Fades to a new level or screen and runs `atCover` there; false (nothing done) while another
    // such move is under way, so two presses cannot stack two moves behind one fade.
    bool moveBehindFade(Callback<> atCover);
    void closeSettings();

    bool menuOpen_ = false;
    // The select screen has been asked for and is fading in.
    bool selecting_ = false;
    bool resuming_ = false;
    // Counts the fresh starts of the screen (OnRePlayGameUI); a popup's timeline belongs to one.
    int road_ = 0;
    bool moving_ = false;
};

}  // namespace carom
