/*
 * Passes one registry through the registration function of each engine area, then the game's and
 * the demo's, so that assets loaded with it can use component types from all of them.
 */
#include "tools/all_components.h"

#include "demo/demo_registry.h"
#include "engine/anim/anim_registry.h"
#include "engine/assets/registry.h"
#include "engine/audio/audio_registry.h"
#include "engine/physics/physics_registry.h"
#include "engine/render/render_registry.h"
#include "engine/ui/ui_registry.h"
#include "game/game_registry.h"

namespace carom {

void registerAllComponents(ComponentRegistry& registry) {
    registerAnimComponents(registry);
    registerAudioComponents(registry);
    registerPhysicsComponents(registry);
    registerRenderComponents(registry);
    registerUiComponents(registry);
    registerGameComponents(registry);
    registerDemoComponents(registry);
}

}  // namespace carom
