#include "game/menus/win_popup.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "game/menus/popup_motion.h"
#include "game/util/widgets.h"

namespace carom {

void WinPopup::ResetFill() {
    if (Image* bar = imFillAmount.component<Image>()) {
        scene().system<TweenSystem>().killTarget(bar);
        bar->fillAmount = 0;
    }
}

void WinPopup::Open(float fadeSeconds, Callback<> shown) { openPopup(entity().handle(), card, fadeSeconds, shown); }

void WinPopup::FillStars(float amount, float seconds) {
    if (Image* bar = imFillAmount.component<Image>()) fillImage(scene().system<TweenSystem>(), *bar, amount, seconds).from(0.0f);
}

void WinPopup::Leave() { leavePopup(card); }

void WinPopup::Close() { closePopup(entity().handle(), card); }

bool WinPopup::isOpen() const { return isShown(entity().handle()); }

}  // namespace carom
