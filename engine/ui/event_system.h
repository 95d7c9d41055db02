#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/scene.h"

namespace carom {

class Canvas;
class Input;

// A widget under a screen point.
struct UiHit {
    EntityHandle entity;
    // The sorting order of the canvas stack it was found in.
    int sortingOrder = 0;
};

// Routes the primary pointer to the interface, in the input step right after Input: lays out
// every root canvas and what lies below it, then sends presses, drags, releases and wheel turns
// to the front-most widget under the pointer (canvas sorting order first, then hierarchy order:
// later siblings are on top).
// A press that starts on a widget belongs to it until the pointer goes up.
class EventSystem : public SceneSystem {
public:
    static constexpr TickPhase kPhase = TickPhase::Input;
    // The pointer moves this many screen pixels from the press before a drag begins.
    static constexpr float kDragThreshold = 10;

    explicit EventSystem(Scene& scene);
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The event system made last whose scene still lives, or nullptr.
    static EventSystem* current();

    // Runs once per tick in the input step, after Input.
    void step(float dt) override;

    // Every raycast target under a screen point (pixels, y downwards), front-most first.
    // Callable any time between or inside ticks, not while a frame is drawn.
    std::vector<UiHit> raycastAll(Vec2 screenPoint) const;
    // Whether the primary pointer's position is over a raycast target now.
    bool pointerOverUi() const;
    // Whether the press held (or released this tick) began over a raycast target.
    bool pressOnUi() const { return pressOnUi_; }
    Input& input() const { return input_; }
    Scene& scene() const { return scene_; }

    // Canvases sign in when created and out when removed, so the layout pass walks the interface
    // and never the rest of the scene.
    void addCanvas(Canvas& canvas);
    void removeCanvas(Canvas& canvas);

private:
    void layout();
    void startPress(Vec2 point);
    void followPress(Vec2 point);
    void endPress(Vec2 point);
    void wheel(Vec2 point, Vec2 notches);
    // Whether the front-most widget under `point` is the press's widget or lies below it.
    bool overPressed(Vec2 point) const;

    Scene& scene_;
    Input& input_;
    EntityHandle pressed_;
    EntityHandle dragged_;
    Vec2 pressPoint_;
    bool dragging_ = false;
    bool pressOnUi_ = false;
    // In order of creation.
    std::vector<Canvas*> canvases_;
};

}  // namespace carom
