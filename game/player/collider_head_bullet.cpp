/*
 * Keeps one flag in step with the muzzle trigger's overlaps; both events pass the same tag test,
 * so an entity with another tag neither sets nor clears it.
 */
#include "game/player/collider_head_bullet.h"

#include "engine/core/entity.h"
#include "engine/core/log.h"

namespace carom {
namespace {

bool blocksMuzzle(const Overlap& overlap) {
    const Entity* other = overlap.other.get();
    // An overlap whose entity resolves to null counts as not blocking.
    return other && ColliderHeadBullet::blocksShot(*other);
}

}  // namespace

bool ColliderHeadBullet::blocksShot(const Entity& other) {
    return other.compareTag("wall") || other.compareTag("stone");
}

void ColliderHeadBullet::onOverlapBegin(const Overlap& overlap) {
    if (!blocksMuzzle(overlap)) return;
    Log::line("Va cham Wall");
    isHitWall = true;
}

void ColliderHeadBullet::onOverlapEnd(const Overlap& overlap) {
    if (!blocksMuzzle(overlap)) return;
    Log::line("thoat");
    isHitWall = false;
}

}  // namespace carom
