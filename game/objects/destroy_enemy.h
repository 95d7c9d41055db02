#pragma once

#include "engine/core/component.h"

namespace carom {

// A kill zone (a pit, spikes): an enemy or the player that falls in dies there and is removed.
// The enemy's death counts for the level as any other does, so a level whose last enemy falls in
// is still won; the player's starts the lose road.
class DestroyEnemy : public Component {
public:
    // "enemy" or "player": the figure the entering part belongs to dies in the pit.
    void onOverlapBegin(const Overlap& overlap) override;
};

}  // namespace carom
