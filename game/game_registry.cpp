#include "game/game_registry.h"

#include "engine/assets/registry.h"
#include "game/ads/bridge.h"
#include "game/audio/audio_manager_registry.h"
#include "game/flow/flow_registry.h"
#include "game/objects/objects_registry.h"
#include "game/player/player_registry.h"

namespace carom {

void registerGameComponents(ComponentRegistry& registry) {
    registerFlowComponents(registry);
    registerAudioManagerComponents(registry);
    registerPlayerComponents(registry);
    registerObjectComponents(registry);
    registry.add<Bridge>("Bridge").field("isLock", &Bridge::isLock);
}

}  // namespace carom
