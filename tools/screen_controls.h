#pragma once


namespace carom::soak {

// The replay controls: the heads-up display's and the two popups'.
inline constexpr const char* kHudReplay = "MainHome/Canvas/panel_Top/RePlay";
inline constexpr const char* kWinReplay = "MainHome/PopupCanvas/popUpWin/Card/RePlay";
inline constexpr const char* kLoseReplay = "MainHome/PopupCanvas/popUpLose/Card/RePlay";

// A control of the game screen that a player can press. Held ones act while they are down (the
// move buttons walk, the weapon buttons keep the move lock), so the player holds them a while.
// Overlay ones sit on a popup or the menu overlay, over the rest: a player looks there first.
struct ScreenControl {
    const char* path;
    bool held = false;
    bool overlay = false;
};

inline constexpr ScreenControl kScreenControls[] = {
    {"MainHome/Canvas/panel_Top/Menu", false, false},
    {kHudReplay, false, false},
    {"MainHome/Canvas/panel_Top/SkipLevel", false, false},
    {"MainHome/Canvas/panel_Top/Music", false, false},
    {"MainHome/Canvas/panel_Top/Sound", false, false},
    {"MainHome/Canvas/panel_Top/Setting", false, false},
    {"MainHome/Canvas/panel_Top/Levels", false, false},
    {"MainHome/Canvas/ParentLevel/imL", true, false},
    {"MainHome/Canvas/ParentLevel/imR", true, false},
    {"MainHome/Canvas/ParentLevel/Gun", true, false},
    {"MainHome/Canvas/ParentLevel/Bazooka", true, false},
    {"MainHome/Canvas/ParentLevel/Grenade", true, false},
    {"MainHome/Canvas/Image_Play/itemPlay", false, true},
    {"MainHome/PopupCanvas/popUpWin/Card/Next", false, true},
    {kWinReplay, false, true},
    {kLoseReplay, false, true},
    {"MainHome/PopupCanvas/popUpWin/Card/Levels", false, true},
    {"MainHome/PopupCanvas/popUpLose/Card/Levels", false, true},
    {"MainHome/Canvas/containerSelect/Header/Back", false, true},
    {"MainHome/PopupCanvas/SettingPopup/Card/Sound", false, true},
    {"MainHome/PopupCanvas/SettingPopup/Card/Music", false, true},
    {"MainHome/PopupCanvas/SettingPopup/Card/Privacy", false, true},
    {"MainHome/PopupCanvas/SettingPopup/Card/RateUs", false, true},
    {"MainHome/PopupCanvas/SettingPopup/Card/MoreGame", false, true},
    {"MainHome/PopupCanvas/SettingPopup/Card/Close", false, true},
    {"MainHome/PopupCanvas/RateController/RatePopup/Card/Stars/im1", false, true},
    {"MainHome/PopupCanvas/RateController/RatePopup/Card/Stars/im2", false, true},
    {"MainHome/PopupCanvas/RateController/RatePopup/Card/Stars/im3", false, true},
    {"MainHome/PopupCanvas/RateController/RatePopup/Card/Stars/im4", false, true},
    {"MainHome/PopupCanvas/RateController/RatePopup/Card/Stars/im5", false, true},
    {"MainHome/PopupCanvas/RateController/RatePopup/Card/Rate", false, true},
    {"MainHome/PopupCanvas/RateController/RatePopup/Card/Close", false, true},
};

}  // namespace carom::soak
