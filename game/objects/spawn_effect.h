#pragma once

#include <string>

#include "engine/core/math.h"

namespace carom {

class Entity;
class Scene;

// Instantiates the effect template at `path` at the top of the scene and moves it to `position`,
// keeping the template's own rotation and scale. Returns nullptr, quietly, when no loader is set or
// the template is missing (a broken one is logged by the loader): callers skip the effect then.
// Runs from hooks and handlers, never from inside a physics callback.
Entity* spawnEffect(Scene& scene, const std::string& path, Vec3 position);
// The same, then hung on `host` where it stands, at a uniform local `scale`, so the mark (a
// blood spot) moves with what was struck. nullptr when the effect was skipped.
Entity* spawnMark(Scene& scene, const std::string& path, Vec3 position, Entity& host, float scale);

}  // namespace carom
