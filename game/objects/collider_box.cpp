/*
 * Removes its own entity when something tagged "box" enters its trigger; the box is not touched.
 */
#include "game/objects/collider_box.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"

namespace carom {

void ColliderBox::onOverlapBegin(const Overlap& overlap) {
    Entity* other = overlap.other.get();
    if (other && other->compareTag("box")) scene().destroy(entity());
}

}  // namespace carom
