#include "game/game_registry.h"

#include "engine/assets/registry.h"
#include "game/ads/bridge.h"

namespace carom {

void registerGameComponents(ComponentRegistry& registry) {
    registry.add<Bridge>("Bridge").field("isLock", &Bridge::isLock);
}

}  // namespace carom
