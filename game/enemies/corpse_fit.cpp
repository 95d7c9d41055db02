#include "game/enemies/corpse_fit.h"

#include <algorithm>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/physics/collision_matrix.h"
#include "engine/physics/physics_world.h"

namespace carom {
namespace {
// Kept between the head (or the feet) and a wall, so the outline does not touch it.
constexpr float kClearance = 0.05f;
}  // namespace

float CorpseFit::room(float direction, float limit) const {
    const int wall = scene().layers().nameToLayer("Wall");
    PhysicsWorld* world = scene().findSystem<PhysicsWorld>();
    if (wall < 0 || !world) return limit;
    const Vec2 line = transform().position().xy() + Vec2{0, height};
    const auto hit = world->raycast(line, {direction, 0}, limit, layerBit(wall));
    return hit ? std::max(0.0f, hit->distance - kClearance) : limit;
}

void CorpseFit::onStart() {
    const Vec3 scale = transform().localScale();
    float ahead = scale.x < 0 ? -1.0f : 1.0f;
    float free = room(ahead, length);
    if (free >= length) return;
    float behind = room(-ahead, length);
    if (behind > free) {
        transform().setLocalScale({-scale.x, scale.y, scale.z});
        ahead = -ahead;
        std::swap(free, behind);
    }
    // What the wall ahead leaves missing is taken from the room behind the feet.
    const float back = std::min(length - free, behind);
    Vec3 at = transform().position();
    at.x -= ahead * back;
    transform().setPosition(at);
}

}  // namespace carom
