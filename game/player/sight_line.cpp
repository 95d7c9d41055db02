#include "game/player/sight_line.h"

#include <algorithm>
#include <optional>

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/render/line_renderer.h"

namespace carom {
namespace {

// A second ray starts this far off the surface it leaves, so it does not meet that surface again.
constexpr float kSurfaceGap = 0.01f;

// A bullet that meets an enemy ends there instead of ricocheting, so the sight draws no bounce off
// any part of one. The entity asked is the one a contact would name.
bool endsShot(const RaycastHit& hit) {
    const Entity* struck = hit.struck();
    return struck && struck->compareTag("enemy");
}

}  // namespace

void SightLine::onStart() {
    if (layers.empty()) return;
    mask_ = 0;
    for (const std::string& name : layers) {
        const int layer = scene().layers().nameToLayer(name);
        if (layer < 0)
            Log::error("SightLine on '" + entity().name() + "': no layer named '" + name + "'");
        else
            mask_ |= layerBit(layer);
    }
}

float SightLine::reach() const {
    Entity* marker = end.get();
    if (!marker || marker->parent() != &entity() || !marker->activeSelf()) return length;
    const Vec2 along = transform().worldMatrix().applyVector({0, 1}).normalized();
    return std::max(0.0f, dot(marker->transform().position().xy() - transform().position().xy(), along));
}

void SightLine::onUpdate() {
    LineRenderer* line = entity().getComponent<LineRenderer>();
    if (!line) return;
    const Vec2 from = transform().position().xy();
    const Vec2 dir = transform().worldMatrix().applyVector({0, 1}).normalized();
    const float distance = reach();
    const PhysicsWorld* world = scene().findSystem<PhysicsWorld>();
    std::optional<RaycastHit> hit;
    if (world) hit = world->raycast(from, dir, distance, mask_);
    std::vector<Vec3> points{Vec3(from), Vec3(hit ? hit->point : from + dir * distance)};
    if (hit && bounce && !endsShot(*hit)) {
        const Vec2 out = reflect(dir, hit->normal).normalized();
        const Vec2 start = hit->point + out * kSurfaceGap;
        std::optional<RaycastHit> next = world->raycast(start, out, bounceLength, mask_);
        points.emplace_back(next ? next->point : start + out * bounceLength);
    }
    line->positions = std::move(points);
}

void SightLine::onDisable() {
    if (LineRenderer* line = entity().getComponent<LineRenderer>()) line->setPositionCount(0);
}

}  // namespace carom
