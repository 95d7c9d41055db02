/*
 * Grows the circle on its own entity, then removes that entity when the growth completes.
 */
#include "game/objects/bullet_face.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "game/objects/blast_growth.h"

namespace carom {
namespace {
constexpr float kGrowSeconds = 0.2f;
}  // namespace

void BulletFace::onStart() {
    // Capturing `this` relies on the growth ending with the entity.
    growBlast(*this, entity().handle(), maxRad, kGrowSeconds, [this] { scene().destroy(entity()); });
}

}  // namespace carom
