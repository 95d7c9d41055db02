#include "game/enemies/laser_mask.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/physics/collision_matrix.h"
#include "engine/physics/physics_world.h"
#include "game/enemies/beam_angle.h"
#include "game/enemies/parent_enemy.h"
#include "game/flow/main_home_scene.h"

namespace carom {

ParentEnemy* LaserMask::enemy() const { return parent.component<ParentEnemy>(); }

void LaserMask::onStart() { start_ = transform().localPosition(); }

void LaserMask::onUpdate() {
    transform().setLocalPosition(start_);
    const BeamAngle beam = beamAngle(transform());
    angle = beam.angle;
    dir = beam.dir;
    // The mirrored enemy (its left-hand rig) looks the other way along the same line.
    const ParentEnemy* owner = enemy();
    const Vec2 ray = owner && !owner->isMove ? -dir : dir;
    const Vec2 from = transform().position().xy();
    if (std::optional<RaycastHit> cover = coverBeforeStart(from, ray)) {
        // From inside a wall a ray sees nothing of it, and past a thin one it sees what lies
        // behind: the beam and its tip stay at the wall, on the enemy's side.
        transform().setPosition({cover->point, transform().position().z});
        hit = cover;
        hit->distance = 0;
        transform().setLocalScale({0, transform().localScale().y, 1});
        return;
    }
    hit = scene().system<PhysicsWorld>().raycast(from, ray, kReach, layerToHit);
    const float length = hit ? hit->distance : kOpenLength;
    transform().setLocalScale({length, transform().localScale().y, 1});
}

std::optional<RaycastHit> LaserMask::coverBetween(Vec2 from, Vec2 to) const {
    std::uint32_t cover = layerToHit;
    if (const int player = scene().layers().nameToLayer("Player"); player >= 0) cover &= ~layerBit(player);
    const Vec2 way = to - from;
    const float length = way.length();
    if (length <= 0) return std::nullopt;
    return scene().system<PhysicsWorld>().raycast(from, way, length, cover);
}

// The enemy looks from the point of the beam's line beside its own centre.
std::optional<RaycastHit> LaserMask::coverBeforeStart(Vec2 from, Vec2 ray) const {
    const Entity* owner = parent.get();
    if (!owner) return std::nullopt;
    const float back = dot(from - owner->transform().position().xy(), ray);
    if (back <= 0) return std::nullopt;
    return coverBetween(from - ray * back, from);
}

void LaserMask::onOverlapBegin(const Overlap& overlap) {
    Entity* other = overlap.other.get();
    if (!other || !other->compareTag("player")) return;
    isHit = true;
    ParentEnemy* owner = enemy();
    if (!owner) return;
    const MainHomeScene* screen = MainHomeScene::instance;
    if (screen && screen->isDie)
        owner->isAnim = true;
    else
        owner->isLaser = true;
}

}  // namespace carom
