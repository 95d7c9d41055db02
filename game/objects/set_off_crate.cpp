/*
 * Replaces a crate with its blast and reports whether it did, leaving everything untouched on
 * refusal.
 */
#include "game/objects/set_off_crate.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "game/objects/spawn_effect.h"
#include "game/util/widgets.h"

namespace carom {

bool setOffCrate(Entity* crate, const TemplateRef& effect, EntityHandle wire) {
    // A crate already marked for removal is refused, so two triggers give one blast.
    if (!crate || crate->removing() || effect.empty()) return false;
    setShown(wire, false);
    // Scene and position are taken before the crate is destroyed, because the blast needs both.
    Scene& scene = crate->scene();
    const Vec3 at = crate->transform().position();
    scene.destroy(*crate);
    if (Entity* blast = spawnEffect(scene, effect.path, at)) blast->transform().setRotation(0);
    return true;
}

}  // namespace carom
