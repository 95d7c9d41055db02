/*
 * Ties the LevelPlayer on this entity to a level controller when created, then at the start has
 * that same LevelPlayer show its weapon.
 */
#include "demo/demo_level.h"

#include "engine/core/entity.h"
#include "game/flow/level_player.h"
#include "game/flow/main_home_controller.h"

namespace carom {

void DemoLevel::onCreated() {
    MainHomeController* controller = entity().getComponent<MainHomeController>();
    if (!controller) controller = &entity().addComponent<MainHomeController>();
    controller->isTest = true;
    controller->levelRoot = entity().handle();
    controller->currentLevelPlayer = entity().getComponent<LevelPlayer>();
}

void DemoLevel::onStart() {
    LevelPlayer* level = entity().getComponent<LevelPlayer>();
    if (!level) return;
    // The first flag set wins: a level marked for both gun and grenade shows the gun.
    if (level->isGun)
        level->OnGun();
    else if (level->isBazooka)
        level->OnBazooka();
    else if (level->isGrenade)
        level->OnGrenade();
}

}  // namespace carom
