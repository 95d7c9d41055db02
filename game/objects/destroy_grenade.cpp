/*
 * Plays a sound, then grows the entity's own circle and destroys the entity in the growth's
 * completion callback, with no linger.
 */
#include "game/objects/destroy_grenade.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "game/audio/music_manager.h"
#include "game/objects/blast_growth.h"

namespace carom {
namespace {
constexpr float kGrenadeBlastGrowSeconds = 0.35f;
}  // namespace

void DestroyGrenade::onStart() {
    // Without a music manager the blast still runs, silently.
    if (auto* m = MusicManager::Instance()) m->PlayAudioEffect(grenadeBoom);
    growBlast(*this, entity().handle(), maxRadius, kGrenadeBlastGrowSeconds, [this] { scene().destroy(entity()); });
}

}  // namespace carom
