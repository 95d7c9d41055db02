#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace carom {

class LevelPlayer;

// The aiming hint of the first level: a hand over the level presses, slides and holds while the
// player's gun turns to follow it and a faint sight runs from the muzzle, then lets go, again and
// again. It shows from the start of each attempt until the player's first shot, waits while the
// player aims, walks or anything stands between the player and the level, and never shows again
// once the level has been won (a stored flag). The hand is drawn in the world, not on the
// interface, so it takes no press; it keeps clear of the enemy.
class TutorialAim : public Component {
public:
    // One loop of the demonstration, in seconds.
    static constexpr float kLoop = 2.8f;

    // Set in the level: the hand (its fingertip at its origin), the ring of the press, the faint
    // sight (a LineRenderer with a SightLine), and where the finger presses and where it holds,
    // in the level's space.
    EntityHandle hand, ring, sight;
    Vec2 from, to;

    // First frame: nothing to show once the level has been won.
    void onStart() override;
    // Every frame: the demonstration's pose, or hidden; the stored flag on the win.
    void onUpdate() override;

    // Whether the hand is on screen.
    bool showing() const;

private:
    bool canShow(const LevelPlayer& level) const;
    void pose(float t);
    void aimAtFinger();
    void hide();

    float time_ = 0;
    // The player has shot in this attempt, or the level was won before: the hint is over.
    bool over_ = false;
    bool won_ = false;
};

}  // namespace carom
