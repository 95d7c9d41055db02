/*
 * Mutes the stone according to the game screen's state; without a screen it may sound.
 */
#include "game/objects/collider_stone.h"

#include "game/flow/main_home_scene.h"

namespace carom {

bool ColliderStone::silent() const {
    const MainHomeScene* screen = MainHomeScene::instance;
    return screen && (screen->isLose || screen->isWin || screen->isMove);
}

}  // namespace carom
