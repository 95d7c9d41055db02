#pragma once

#include "engine/core/component.h"

namespace carom {

class Entity;

// The look of a short-lived effect: after `delay` seconds, fades the sprite of its entity and of
// each child (the first SpriteRenderer of each) to transparent over `duration` seconds of game
// time. It removes nothing; the effect's own component decides when the effect goes.
class EffectFade : public Component {
public:
    float delay = 0;
    float duration = 0.3f;

    // First frame: starts one alpha tween per sprite found then.
    void onStart() override;

private:
    void fade(Entity& e);
};

}  // namespace carom
