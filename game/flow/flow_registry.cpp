#include "game/flow/flow_registry.h"

#include "engine/assets/registry.h"
#include "game/flow/game_pause.h"
#include "game/flow/scale_level_play.h"

namespace carom {

void registerFlowComponents(ComponentRegistry& registry) {
    registry.add<ScaleLevelPlay>("ScaleLevelPlay").field("cam", &ScaleLevelPlay::cam);
    registry.add<Games::GamePause>("GamePause");
}

}  // namespace carom
