#include "game/enemies/collider_laser.h"

#include <string>

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "game/enemies/beam_angle.h"

namespace carom {

void ColliderLaser::onUpdate() {
    const BeamAngle beam = beamAngle(transform());
    angle = beam.angle;
    dir = beam.dir;
    const Vec2 at = transform().position().xy();
    const Entity* side = parent.get();
    const Vec2 ray = side && at.x > side->transform().position().x ? -dir : dir;
    const EntityHandle seenBefore = hit ? hit->entity : EntityHandle{};
    hit = scene().system<PhysicsWorld>().raycast(at, ray, kReach, layerToHit);
    const Vec3 s = transform().localScale();
    transform().setLocalScale({s.x, hit ? hit->distance : kReach, 1});
    // One line when the beam comes to rest on something new, not one every frame it stays there.
    if (hit && hit->entity != seenBefore) Log::line(std::to_string(layerToHit));
}

}  // namespace carom
