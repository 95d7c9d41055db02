#include "game/flow/game_pause.h"

#include "engine/core/scene.h"

namespace carom::Games {

void GamePause::onApplicationPause(bool pause) { scene().time().setTimeScale(pause ? 0.0f : 1.0f); }

}  // namespace carom::Games
