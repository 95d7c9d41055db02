#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/assets/registry.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/scene.h"
#include "engine/input/pointer_event.h"
#include "engine/store/store.h"
#include "engine/ui/ui_box.h"
#include "game/flow/level_player.h"
#include "game/flow/main_home_controller.h"
#include "game/flow/main_home_scene.h"

namespace carom::test {

// The real game screen and levels from assets/, as `carom` builds them, over an in-memory store,
// played through its own input: taps on widgets by path, taps and drags at world points, keys.
// A "restart" builds the screen afresh over the same store.
class GameScreen {
public:
    struct Options {
        int width = 540;
        int height = 960;
        // The desktop's house ads behind the ads SDK; off means advertising is locked.
        bool ads = false;
        // A recorded input script played from the screen's first tick (world points).
        std::string replay{};
        // Stop on the first tick the level is there, while the opening fade still covers it.
        bool underFade = false;
    };

    GameScreen();
    ~GameScreen();
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    // Builds the game screen (replacing any scene) and runs until the first level is on screen
    // (or only until it is there, under the fade: Options::underFade).
    void start(Options options);
    void start() { start(Options{}); }
    // The next starts build from another asset folder (a GameAssets).
    void useAssets(const std::filesystem::path& root);
    // A new scene over the same store, as a second run of the game would have.
    void restart() { start(options_); }

    // Plays the level template in `file` (a test level, outside the asset root) in place of the
    // current one, as the level controller would have loaded it, and runs past its start gates.
    void playLevelFile(const std::string& file);

    void ticks(int n);
    // Ticks until the level is won or the player has died, at most `limit`; false if neither.
    bool runUntilDecided(int limit);
    void seconds(float s) { ticks(static_cast<int>(s * 60.0f + 0.5f)); }

    // The middle of a widget, as a screen point (pixels, y downwards).
    Vec2 middleOf(const std::string& path) const;
    // A widget's rectangle on the screen (pixels, y upwards); empty, and a failure, if it is missing.
    UiBox boxOf(const std::string& path) const;
    Vec2 screenOf(Vec2 world) const;
    // Down and up on the widget at `path` (one tick each), then the press animation's tenth of a second.
    void tap(const std::string& path);
    void tapAt(Vec2 screenPoint);
    // Press at one world point, hold while moving to another over `steps` ticks, release there.
    void drag(Vec2 fromWorld, Vec2 toWorld, int steps = 6);
    void key(Key k, bool down);
    // Whether the widget at `path` is shown (active in the hierarchy).
    bool shown(const std::string& path) const;
    std::string text(const std::string& path) const;

    Scene& scene() { return *scene_; }
    Store& store() { return *store_; }
    MainHomeScene& screen() const { return *MainHomeScene::instance; }
    MainHomeController& controller() const { return *MainHomeController::instance; }
    LevelPlayer* level() const { return MainHomeController::currentLevel(); }
    int levelNumber() const;

    LogCapture log;

private:
    std::unique_ptr<Store> store_ = Store::openInMemory();
    ComponentRegistry registry_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<Scene> scene_;
    Options options_;
};

// The game's assets in a temporary folder, linked rather than copied, with level templates added
// or replaced: for tests that need more levels than the game has yet, or a level set otherwise.
// Removed with the object.
class GameAssets {
public:
    GameAssets();
    ~GameAssets();
    GameAssets(const GameAssets&) = delete;
    GameAssets& operator=(const GameAssets&) = delete;

    const std::filesystem::path& root() const { return root_; }
    // Exactly the levels 1 to `last`: those the game does not have are copies of its level 1, and
    // the game's levels after `last` are left out.
    void levelsUpTo(int last) const;
    // Level `level` as the game's level `from` with `field` set to `value` on its LevelPlayer.
    void levelWith(int level, int from, const std::string& field, int value) const;
    // Level `level` as the level template in `file` (a test level).
    void levelFrom(int level, const std::filesystem::path& file) const;

private:
    std::filesystem::path root_;
};

// The recorded solution of level `level` in tests/levels/.
std::string solutionOf(int level);

// World points on level 1, for drags: where a press starts (anywhere on the play area), the
// enemy's chest (the three-star shot from the step), the floor, and the step the player stands on.
namespace level1 {
inline constexpr Vec2 kAimFrom{-0.445f, -2.856f};
inline constexpr Vec2 kAimAtEnemy{2.8f, -4.0f};
inline constexpr Vec2 kAimAtGround{0.0f, -6.0f};
inline constexpr Vec2 kAimAtOwnFeet{-2.9f, -3.9f};
}  // namespace level1

// Paths of the game screen's controls.
namespace paths {
inline constexpr const char* kMenu = "MainHome/Canvas/panel_Top/Menu";
inline constexpr const char* kReplay = "MainHome/Canvas/panel_Top/RePlay";
inline constexpr const char* kSkip = "MainHome/Canvas/panel_Top/SkipLevel";
inline constexpr const char* kSettings = "MainHome/Canvas/panel_Top/Setting";
inline constexpr const char* kHudSound = "MainHome/Canvas/panel_Top/Sound";
inline constexpr const char* kHudMusic = "MainHome/Canvas/panel_Top/Music";
inline constexpr const char* kGun = "MainHome/Canvas/ParentLevel/Gun";
inline constexpr const char* kBazooka = "MainHome/Canvas/ParentLevel/Bazooka";
inline constexpr const char* kMenuPlay = "MainHome/Canvas/Image_Play/itemPlay";
inline constexpr const char* kWinPopup = "MainHome/PopupCanvas/popUpWin";
inline constexpr const char* kWinNext = "MainHome/PopupCanvas/popUpWin/Card/Next";
inline constexpr const char* kWinReplay = "MainHome/PopupCanvas/popUpWin/Card/RePlay";
inline constexpr const char* kLosePopup = "MainHome/PopupCanvas/popUpLose";
inline constexpr const char* kLoseReplay = "MainHome/PopupCanvas/popUpLose/Card/RePlay";
inline constexpr const char* kSettingPopup = "MainHome/PopupCanvas/SettingPopup";
inline constexpr const char* kPopupSound = "MainHome/PopupCanvas/SettingPopup/Card/Sound";
inline constexpr const char* kPopupMusic = "MainHome/PopupCanvas/SettingPopup/Card/Music";
inline constexpr const char* kPopupClose = "MainHome/PopupCanvas/SettingPopup/Card/Close";
}  // namespace paths

}  // namespace carom::test
