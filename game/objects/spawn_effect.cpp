/*
 * Makes effects from template paths through the current loader and places them in the scene; a
 * mark is such an effect, then parented to a host.
 */
#include "game/objects/spawn_effect.h"

#include "engine/assets/assets.h"
#include "engine/core/entity.h"

namespace carom {

Entity* spawnEffect(Scene& scene, const std::string& path, Vec3 position) {
    Assets* assets = Assets::current();
    if (!assets || path.empty()) return nullptr;
    Entity* effect = assets->instantiate(scene, path);
    if (effect) effect->transform().setPosition(position);
    return effect;
}

Entity* spawnMark(Scene& scene, const std::string& path, Vec3 position, Entity& host, float scale) {
    Entity* mark = spawnEffect(scene, path, position);
    if (!mark) return nullptr;
    // Parenting comes first: it keeps the world placement, so a scale set earlier would not stay
    // as the local one.
    mark->setParent(&host, true);
    mark->transform().setLocalScale({scale, scale, scale});
    return mark;
}

}  // namespace carom
