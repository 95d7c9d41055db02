#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/input/pointer_event.h"
#include "tests/game/objects/effect_scene.h"

namespace carom::test {

// A scene template of the game (the drawing screen, the swipe screen) built from assets/ on a
// 540 × 960 screen over EffectScene's store, audio and log, with advertising locked (a video is
// granted at once). Pointer events are given in screen pixels, or as world points.
class DrawingScene : public EffectScene {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the template at `path`, in place of the one built before (a new visit to the screen).
    Entity& open(const std::string& path);
    // Queues a pointer event and runs the tick that applies it.
    void pointer(PointerAction action, Vec2 screen);
    void press(Vec2 screen) { pointer(PointerAction::Down, screen); }
    void move(Vec2 screen) { pointer(PointerAction::Move, screen); }
    void release(Vec2 screen) { pointer(PointerAction::Up, screen); }
    void tap(Vec2 screen) {
        press(screen);
        release(screen);
    }
    Vec2 screenOf(Vec2 world) const;
    // The middle of the widget at `path` below the scene's root, in screen pixels.
    Vec2 middleOf(const std::string& path) const;
    // An entity by its path below the scene's root.
    Entity& at(const std::string& path) const;

    Entity* root = nullptr;
};

}  // namespace carom::test
