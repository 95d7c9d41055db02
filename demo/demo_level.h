#pragma once

#include "engine/core/component.h"

namespace carom {

// Lets a scene file stand in for a level that the game screen has loaded (the player's demo scenes
// and their screenshots): the LevelPlayer on its entity becomes the current level, held by a level
// controller of its own that loads nothing.
class DemoLevel : public Component {
public:
    // Adds the level controller (unless the entity has one) and points it at this level.
    void onCreated() override;
    // First frame: shows the weapon model that the level's flags choose.
    void onStart() override;
};

}  // namespace carom
