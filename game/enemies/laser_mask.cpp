#include "game/enemies/laser_mask.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "game/enemies/beam_angle.h"
#include "game/enemies/parent_enemy.h"
#include "game/flow/main_home_scene.h"

namespace carom {

ParentEnemy* LaserMask::enemy() const { return parent.component<ParentEnemy>(); }

void LaserMask::onUpdate() {
    const BeamAngle beam = beamAngle(transform());
    angle = beam.angle;
    dir = beam.dir;
    // The mirrored enemy (its left-hand rig) looks the other way along the same line.
    const ParentEnemy* owner = enemy();
    const Vec2 ray = owner && !owner->isMove ? -dir : dir;
    hit = scene().system<PhysicsWorld>().raycast(transform().position().xy(), ray, kReach, layerToHit);
    const float length = hit ? hit->distance : kOpenLength;
    transform().setLocalScale({length, transform().localScale().y, 1});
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
