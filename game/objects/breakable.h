#pragma once

#include <string>

#include "engine/assets/refs.h"
#include "engine/core/math.h"

namespace carom {

class Component;

// Breaks `prop`: removes its entity (at the end of the tick) and puts the debris template at
// `path` at `at`, with no rotation unless `keepTemplateRotation`. A second strike in the same tick
// never reaches the prop: the engine stops calling a component whose entity is being removed.
void breakProp(Component& prop, const std::string& path, Vec3 at, bool keepTemplateRotation);

// `clip` through the sound manager, when there is one and the clip is set.
void playThroughSoundManager(const ClipRef& clip);

}  // namespace carom
