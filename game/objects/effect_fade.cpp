#include "game/objects/effect_fade.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_system.h"

namespace carom {

void EffectFade::onStart() { fade(entity()); }

void EffectFade::fade(Entity& e) {
    if (SpriteRenderer* sprite = e.getComponent<SpriteRenderer>()) {
        // Found again by its entity at each step: a child may be removed before the effect is.
        EntityHandle at = e.handle();
        Color clear = sprite->color;
        clear.a = 0;
        auto get = [at] {
            SpriteRenderer* s = at.component<SpriteRenderer>();
            return s ? s->color : Color{};
        };
        auto set = [at](Color c) {
            if (SpriteRenderer* s = at.component<SpriteRenderer>()) s->color = c;
        };
        scene().system<TweenSystem>().colorTo(entity(), sprite, get, set, clear, duration).setDelay(delay);
    }
    for (Entity* child : e.children()) fade(*child);
}

}  // namespace carom
