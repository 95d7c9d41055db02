/*
 * Opens and closes a popup by tweening its CanvasGroup's alpha, while the entity's active flag
 * decides whether it is there at all. Without a CanvasGroup neither call does anything.
 */
#include "demo/demo_popup.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"

namespace carom {

void DemoPopup::Open() {
    CanvasGroup* group = entity().getComponent<CanvasGroup>();
    if (!group) return;
    TweenSystem& tweens = scene().system<TweenSystem>();
    // Stops a closing fade that is still under way; left running, its completion would deactivate
    // the popup just reopened.
    tweens.killTarget(group);
    entity().setActive(true);
    group->alpha = 0;
    fadeGroup(tweens, *group, 1, 0.25f);
    if (Entity* card = panel.get()) {
        card->transform().setLocalScale({0.6f, 0.6f, 1});
        tweens.scale(*card, {1, 1, 1}, 0.3f).setEase(Ease::OutBack);
    }
}

void DemoPopup::Close() {
    CanvasGroup* group = entity().getComponent<CanvasGroup>();
    if (!group) return;
    TweenSystem& tweens = scene().system<TweenSystem>();
    tweens.killTarget(group);
    fadeGroup(tweens, *group, 0, 0.2f).onComplete([this] { entity().setActive(false); });
}

}  // namespace carom
