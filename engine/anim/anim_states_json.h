#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/anim/anim_state.h"

namespace carom {

// Reads the states of an animator from template data (the format is described in animator.h).
// Throws FieldError naming the state, track or key at fault and what is wrong with it.
std::vector<AnimState> parseAnimStates(const nlohmann::json& states);

}  // namespace carom
