#pragma once

#include "engine/assets/refs.h"
#include "engine/core/handle.h"

namespace carom {

class Entity;

// Sets off a crate, as the crates and the switches that fire them do: hides `wire` when one is
// given, removes `crate` (at the end of the tick) and puts the explosion `effect` where the crate
// stands, upright, at the top of the scene. A crate that is gone or already going, or that has no
// explosion to put in its place, is left alone: nothing happens, so a crate never explodes twice.
// Returns whether it went off.
bool setOffCrate(Entity* crate, const TemplateRef& effect, EntityHandle wire);

}  // namespace carom
