/*
 * Reaches the scene and transform through the owning entity, so entity_ must be set before either
 * is used.
 */
#include "engine/core/component.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"

namespace carom {

Scene& Component::scene() const { return entity_->scene(); }

Transform& Component::transform() const { return entity_->transform(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already changed here, so isActiveAndEnabled gives the new answer during the
    // call.
    entity_->scene().refreshLive(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && entity_->activeInHierarchy(); }

}  // namespace carom
