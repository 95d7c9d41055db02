/*
 * Fades a popup in or out on a button's click, first ending the tweens on its canvas group so that
 * an older fade does not compete for the alpha.
 */
#include "engine/ui/demo_popup_button.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"

namespace carom {

void DemoPopupButton::onStart() {
    if (Button* b = entity().getComponent<Button>()) b->onClick += [this] { act(); };
}

void DemoPopupButton::act() {
    Entity* p = popup.get();
    CanvasGroup* group = p ? p->getComponent<CanvasGroup>() : nullptr;
    if (!group) return;
    TweenSystem& tweens = scene().system<TweenSystem>();
    tweens.killTarget(group);
    if (open) {
        p->setActive(true);
        // Starts from transparent, so the popup does not flash at full alpha before the fade.
        group->alpha = 0;
        fadeGroup(tweens, *group, 1, 0.25f);
        if (Entity* card = panel.get()) {
            card->transform().setLocalScale({0.6f, 0.6f, 1});
            tweens.scale(*card, {1, 1, 1}, 0.3f).setEase(Ease::OutBack);
        }
        return;
    }
    // The popup is hidden only once the fade completes; hiding it now would leave no fade to see.
    fadeGroup(tweens, *group, 0, 0.2f).onComplete([p] { p->setActive(false); });
}

}  // namespace carom
