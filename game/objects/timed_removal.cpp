/*
 * Removes an entity through a delayed task that belongs to the component whose reference it
 * captures.
 */
#include "game/objects/timed_removal.h"

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "game/util/task_util.h"

namespace carom {

void removeAfter(Component& owner, float seconds) {
    TaskUtil::Delay(
        owner, [&owner] { owner.scene().destroy(owner.entity()); }, seconds);
}

}  // namespace carom
