#pragma once

#include <memory>

#include "engine/input/replay.h"

namespace carom {

class Assets;
class LevelPlayer;
class Scene;
class Store;

// One level played headless on the game screen, as `carom --headless --no-ads --level N` plays
// it, over a fresh in-memory store: the run's own store, assets and ads lock are in place while
// it lives, and the ones before it come back when it goes. One at a time in a process: the game's
// screen, level and player are reached through process-wide pointers.
class LevelRun {
public:
    // The picture size the screen fits itself to (the heads-up display is laid out for it). The
    // templates come from `assets`, which outlives the run (runs one after the other share it, and
    // with it the templates and sounds already read).
    explicit LevelRun(Assets& assets, int level, int width = 540, int height = 960);
    ~LevelRun();
    LevelRun(const LevelRun&) = delete;
    LevelRun& operator=(const LevelRun&) = delete;

    // False when the game screen did not build (its errors are logged).
    bool ok() const { return built_; }
    Scene& scene() { return *scene_; }
    Assets& assets();
    // Plays scripted input from now on; its ticks count from the run's first tick.
    void play(Replay replay);
    void tick();
    int ticks() const { return ticks_; }

    // The level on screen, once the opening fade has built it.
    LevelPlayer* level() const;
    bool won() const;
    bool lost() const;
    bool decided() const { return won() || lost(); }
    // The stars of a win; 0 otherwise.
    int stars() const;
    // The level stands on screen ready to play (no fade or popup over it) and none of its bodies
    // is moving faster than `speed` units a second.
    bool settled(float speed) const;
    // The first tick at which the level was decided; -1 while it is not.
    int decidedAt() const { return decidedAt_; }

private:
    struct Session;
    std::unique_ptr<Session> session_;
    std::unique_ptr<Scene> scene_;
    bool built_ = false;
    int ticks_ = 0;
    int decidedAt_ = -1;
};

}  // namespace carom
