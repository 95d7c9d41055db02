/*
 * Exposes Animator to the component registry: two members are bound directly, while "states" goes
 * through setStates(), so its JSON is processed rather than stored in a field.
 */
#include "engine/anim/anim_registry.h"

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/assets/registry.h"

namespace carom {

void registerAnimComponents(ComponentRegistry& registry) {
    registry.add<Animator>("Animator")
        .field("defaultState", &Animator::defaultState)
        .field("speed", &Animator::speed)
        .property<nlohmann::json>("states",
                                  [](Animator& a, const nlohmann::json& states) { a.setStates(states); });
}

}  // namespace carom
