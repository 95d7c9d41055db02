/*
 * Brings popups in and out by tweening the card's scale and the canvas group's alpha. Opening
 * activates the entity and runs both tweens; leaving moves only the card, so closePopup has to
 * follow to reset the alpha and scale and deactivate the entity.
 */
#include "game/menus/popup_motion.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"

namespace carom {

namespace {
// The card starts this much smaller and grows in with the popups' out-back pop.
constexpr float kCardStartScale = 0.7f;
constexpr float kCardGrowSeconds = 0.3f;
// Gone before the screen fade (0.5 s) covers it.
constexpr float kCardShrinkSeconds = 0.35f;
constexpr float kCardLeftScale = 0.5f;

void scaleCard(EntityHandle card, float from, float to, float seconds, Ease ease) {
    Entity* e = card.get();
    if (!e) return;
    auto& tweens = e->scene().system<TweenSystem>();
    // An earlier tween still running on the card would go on writing its scale, so it ends before
    // the start scale is set.
    tweens.killAll(*e);
    e->transform().setLocalScale({from, from, 1});
    tweens.scale(*e, {to, to, 1}, seconds).setEase(ease);
}
}  // namespace

void openPopup(EntityHandle popup, EntityHandle card, float fadeSeconds, Callback<> shown) {
    CanvasGroup* group = popup.component<CanvasGroup>();
    // Without a canvas group the popup stays inactive and `shown` is not called.
    if (!group) return;
    Entity& e = group->entity();
    e.setActive(true);
    scaleCard(card, kCardStartScale, 1.0f, kCardGrowSeconds, Ease::OutBack);
    fadeGroup(e.scene().system<TweenSystem>(), *group, 1.0f, fadeSeconds).onComplete([shown] { shown(); });
}

void leavePopup(EntityHandle card) { scaleCard(card, 1.0f, kCardLeftScale, kCardShrinkSeconds, Ease::InBack); }

void closePopup(EntityHandle popup, EntityHandle card) {
    if (Entity* c = card.get()) {
        c->scene().system<TweenSystem>().killAll(*c);
        c->transform().setLocalScale({1, 1, 1});
    }
    Entity* e = popup.get();
    if (!e) return;
    if (auto* group = e->getComponent<CanvasGroup>()) {
        // The fade is stopped through its target, the group; left running, it would raise the
        // alpha again after the reset.
        e->scene().system<TweenSystem>().killTarget(group);
        group->alpha = 0;
    }
    e->setActive(false);
}

}  // namespace carom
