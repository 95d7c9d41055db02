#include "game/player/boom.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/player/pointer_depth.h"

namespace carom {
namespace {

// How far above the straight line the arc rises at its middle.
constexpr float kArcHeight = 2;
// Closer than this (squared) to the target, the shell has arrived.
constexpr float kArrived = 1e-10f;

float moveTowards(float from, float to, float step) {
    return std::fabs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

}  // namespace

float Boom::LookAtTarget(Vec2 rotation) { return std::atan2(rotation.y, rotation.x) * kRadToDeg; }

void Boom::onUpdate() {
    const Input* input = scene().findSystem<Input>();
    const Entity* from = tower.get();
    const Entity* to = target.get();
    if (input && input->pointerWentDown() && from) {
        if (const Camera* camera = Camera::main(scene())) {
            const Vec2 pointer = input->pointerPosition();
            v = camera->screenToWorldPoint({pointer.x, pointer.y, kPointerDepth}).xy();
            targetX = v.x;
            towerX = from->transform().position().x;
        }
    }
    if (!from || !to) return rest("it has no tower or no target");
    dist = targetX - towerX;
    // The arc is undefined with no run from the tower to the aim: rather than a jump to infinity,
    // the shell waits for a press that gives it one.
    if (dist == 0) return rest("its aim is straight above the tower");
    resting_ = false;
    const Vec3 at = transform().position();
    const Vec2 start = from->transform().position().xy();
    const float landY = to->transform().position().y;
    nextX = moveTowards(at.x, targetX, speed * scene().time().deltaTime());
    const float f = std::clamp((nextX - towerX) / dist, 0.0f, 1.0f);
    baseY = start.y + (landY - start.y) * f;
    height = kArcHeight * (nextX - towerX) * (nextX - targetX) / (-0.25f * dist * dist);
    transform().setRotation(LookAtTarget({nextX - at.x, baseY + height - at.y}));
    transform().setPosition({nextX, baseY + height, at.z});
    const Vec3 gap = transform().position() - to->transform().position();
    if (gap.x * gap.x + gap.y * gap.y + gap.z * gap.z < kArrived) scene().destroy(entity());
}

void Boom::rest(const char* why) {
    if (resting_) return;
    resting_ = true;
    Log::line("Boom " + entity().name() + ": no arc to fly, " + why + ": it stays where it is");
}

}  // namespace carom
