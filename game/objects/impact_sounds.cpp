/*
 * Chooses impact sounds by the striker's tag, keeping a wall count and a once-only flag between
 * contacts.
 */
#include "game/objects/impact_sounds.h"

#include "engine/core/entity.h"
#include "game/util/any_tag.h"
#include "game/objects/breakable.h"

namespace carom {

void ImpactSounds::onContactBegin(const Contact& contact) {
    Entity* other = contact.other.get();
    // A contact met while silent neither adds to k nor uses up isHit.
    if (!other || silent()) return;
    if (other->compareTag("bullet")) playThroughSoundManager(hitBullet);
    if (hasAnyTag(*other, {"box", "stone"})) playThroughSoundManager(hitWall);
    if (other->compareTag("wall")) {
        // Counted before the test: if firstWallSound() is 2, the first contact gives 1 and stays
        // quiet, the second plays.
        k += 1;
        if (k >= firstWallSound()) playThroughSoundManager(hitWall);
    }
    if (hasAnyTag(*other, {"enemy", "parentEnemy", "player"}) && !isHit) {
        playThroughSoundManager(hitEnemy);
        isHit = true;
    }
}

}  // namespace carom
