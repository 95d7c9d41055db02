#pragma once

#include <functional>

#include "engine/core/handle.h"
#include "engine/tween/tween_handle.h"

namespace carom {

class Component;

// Grows the circle collider of `circleEntity` from radius 0 to `radius` over `seconds` of game
// time, with the default easing, then runs `grown`. The growth belongs to `owner`'s entity and dies
// with it. A missing circle grows nothing, but `grown` still runs on time, so the blast still ends.
TweenHandle growBlast(Component& owner, EntityHandle circleEntity, float radius, float seconds,
                      std::function<void()> grown);

// Shrinks the circle of `cir` to radius 0 and disables its capsule collider: the blast stops
// touching anything at the next step. Missing parts are skipped.
void collapseBlast(EntityHandle cir);

}  // namespace carom
