/*
 * Passes the arrival of an entity tagged "item" on to the current level; with no level running,
 * only the log line is written.
 */
#include "game/objects/trigger.h"

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "game/flow/level_player.h"
#include "game/flow/main_home_controller.h"

namespace carom {

void Trigger::onOverlapBegin(const Overlap& overlap) {
    Entity* other = overlap.other.get();
    if (!other || !other->compareTag("item")) return;
    Log::line("tesssssss");
    if (LevelPlayer* level = MainHomeController::currentLevel()) level->Trigger();
}

}  // namespace carom
