#include "game/player/change_rotation.h"

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/collision_matrix.h"
#include "engine/physics/physics_world.h"
#include "game/audio/sound_manager.h"
#include "game/flow/level_player.h"
#include "game/player/bazooka_human.h"
#include "game/player/bullet_human.h"
#include "game/player/collider_head_bullet.h"
#include "game/util/widgets.h"

namespace carom {
namespace {

// The local height of Pos that marks a long drag: the sight's end then follows the pointer.
constexpr float kLongDragGun = -8;
constexpr float kMarkerLead = 0.5f;
constexpr float kRightOffset = 90;
constexpr float kLeftOffset = 80;

bool muzzleInWall(EntityHandle sensor) {
    const ColliderHeadBullet* c = sensor.component<ColliderHeadBullet>();
    return c && c->isHitWall;
}

}  // namespace

void ChangeRotation::playShot(const ClipRef& clip) {
    if (SoundManager* s = SoundManager::instance) s->PlayAudioClip(clip);
}

void ChangeRotation::hideSights() {
    for (EntityHandle sight : {laserGun, laserBazooka, laserGrenade}) setShown(sight, false);
}

void ChangeRotation::showSight(EntityHandle sight) {
    setShown(laserGun, sight == laserGun);
    setShown(laserBazooka, sight == laserBazooka);
    setShown(laserGrenade, sight == laserGrenade);
    Entity* marker = Target.get();
    if (!marker) return;
    if (sight != laserGrenade) {
        marker->setParent(sight.get(), true);
        marker->transform().setLocalPosition({});
    }
    marker->setActive(true);
}

void ChangeRotation::pointArmAt(Vec3 point) {
    vMove = point;
    turnArm();
}

// The sight of the weapon a release fires, in the same order.
void ChangeRotation::press(const LevelPlayer& level) {
    if (level.isGun)
        showSight(laserGun);
    else if (level.isBazooka)
        showSight(laserBazooka);
    else if (level.isGrenade)
        showSight(laserGrenade);
    isTest = true;
}

void ChangeRotation::releaseGun(LevelPlayer& level) {
    setShown(laserGun, false);
    setShown(Target, false);
    if (!level.Bullet() || muzzleInWall(collBullet) || wallBeforeMuzzle(headGun) || !canMake(bullet)) return;
    Log::line("ban");
    playShot(gunShot);
    level.ChangeBullet();
    fire(bullet, headGun, targetPos, level);
}

void ChangeRotation::releaseBazooka(LevelPlayer& level) {
    setShown(laserBazooka, false);
    setShown(Target, false);
    if (!level.BulletBazooka() || muzzleInWall(collBazooka) || wallBeforeMuzzle(headBazooka) ||
        !canMake(rocket))
        return;
    playShot(bazooka);
    level.ChangeBulletBazooka();
    fire(rocket, headBazooka, targetBazookaPos, level);
}

void ChangeRotation::releaseGrenade(LevelPlayer& level) {
    setShown(laserGrenade, false);
    setShown(Target, false);
    if (Entity* thrown = throwGrenade(level, level.parentBullet.get()))
        diffBullet = faceAway(*thrown, posTargetGrenade).xy();
}

// The muzzle sensor sees a wall only while it is inside one: past a thin wall it reads free, and a
// bullet born there would start on the far side. So the way back from the muzzle to the shoulder of
// the player's facing is looked along too, as the weapon stands at the release. A ray from inside a
// wall does not see that wall: a muzzle inside one is the sensor's to judge, as before. The
// player's own body is no wall.
bool ChangeRotation::wallBeforeMuzzle(EntityHandle muzzle) const {
    const Transform* man = transformOf(human);
    const Transform* shoulder = man ? transformOf(man->localScale().x > 0 ? pivotR : pivotL) : nullptr;
    const Transform* head = transformOf(muzzle);
    const PhysicsWorld* world = scene().findSystem<PhysicsWorld>();
    if (!shoulder || !head || !world) return false;
    const Vec2 from = head->position().xy();
    const Vec2 back = shoulder->position().xy() - from;
    if (back.length() <= 0) return false;
    // The rig is on the player's entity, on the layer of all his parts.
    const std::uint32_t others = kAllLayers & ~layerBit(entity().layer());
    const std::optional<RaycastHit> hit = world->raycast(from, back, back.length(), others);
    const Entity* struck = hit ? hit->struck() : nullptr;
    return struck && ColliderHeadBullet::blocksShot(*struck);
}

void ChangeRotation::fire(const TemplateRef& projectile, EntityHandle muzzle, EntityHandle ahead,
                        const LevelPlayer& level) {
    Transform* from = transformOf(muzzle);
    Transform* to = transformOf(ahead);
    if (!from || !to) return;
    const Vec2 d = to->position().xy() - from->position().xy();
    Entity* shot = spawn(projectile, muzzle, level.parentBullet.get());
    if (!shot) return;
    shot->transform().setRotation(degreesOf(d) + 90);
    if (BulletHuman* b = shot->getComponent<BulletHuman>()) b->Shoot(d.normalized());
    if (BazookaHuman* r = shot->getComponent<BazookaHuman>()) r->Shoot(d.normalized());
}

void ChangeRotation::hold(const LevelPlayer& level) {
    if (level.isGrenade) {
        holdGrenade();
    } else if (Transform* pos = transformOf(Pos), *marker = transformOf(Target); pos && marker) {
        if (pos->localPosition().y <= kLongDragGun) {
            marker->setPosition(pos->position());
            marker->setLocalPosition({0, marker->localPosition().y + kMarkerLead, 0});
        } else if (Transform* rest = transformOf(PosGun)) {
            marker->setPosition(rest->position());
        }
    }
    turnArm();
}

// The pivot's down axis is turned towards the pointer, as seen from the facing's reference point.
// Facing left the pivot turns 10 degrees further and the weapons sit at -80 instead of -90 in it;
// the player template's left shoulder is set to take those back, so either way the weapon points
// at the pointer.
void ChangeRotation::turnArm() {
    const Transform* man = transformOf(human);
    if (!man) return;
    const bool right = man->localScale().x > 0;
    const Transform* reference = transformOf(right ? pivotR : vPos);
    Transform* pivot = transformOf(right ? pivotR : pivotL);
    if (!reference || !pivot) return;
    diff = (reference->position().xy() - vMove.xy()).normalized();
    pivot->setRotation(degreesOf(diff) - (right ? kRightOffset : kLeftOffset));
}

}  // namespace carom
