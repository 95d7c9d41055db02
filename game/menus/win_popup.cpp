/*
 * Switches the win popup between its usual and its last-level layout, and drives the star bar and
 * the card's motions. ShowGameComplete toggles the widgets, then has placeReplay move the replay
 * control to suit. The bar is emptied by ResetFill and filled by FillStars, both acting on the
 * same Image.
 */
#include "game/menus/win_popup.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "game/menus/popup_motion.h"
#include "game/util/widgets.h"

namespace carom {

namespace {
float leftEdge(const UiRect& r) { return r.anchoredPosition.x - r.sizeDelta.x * r.pivot.x; }
}  // namespace

void WinPopup::ShowGameComplete(bool complete) {
    setShown(textTitleWin, !complete);
    setShown(textTitleComplete, complete);
    setShown(textThanks, complete);
    setShown(levels, !complete);
    setShown(next, !complete);
    setShown(levelSelect, complete);
    placeReplay(complete);
}

// On the last level replay stands beside the wide level-select control, as far from it as it
// stands from NEXT otherwise, so that the two stand together in the middle of the card.
void WinPopup::placeReplay(bool complete) {
    UiRect* r = replay.component<UiRect>();
    const UiRect* n = next.component<UiRect>();
    const UiRect* select = levelSelect.component<UiRect>();
    if (!r || !n || !select) return;
    // Kept before the first move, so that later calls measure from the usual place and not from a
    // shifted one.
    if (!replayHomeX_) replayHomeX_ = r->anchoredPosition.x;
    const float width = r->sizeDelta.x;
    // Say replay is 100 wide, pivot 0.5, home at -60, and NEXT's left edge is at 10: the gap is 10
    // - (-60 + 50) = 20. With the wide control's left edge at -30, x becomes -30 - 20 - 50 = -100.
    const float gap = leftEdge(*n) - (*replayHomeX_ + width * (1 - r->pivot.x));
    const float x = complete ? leftEdge(*select) - gap - width * (1 - r->pivot.x) : *replayHomeX_;
    r->setAnchoredPosition({x, r->anchoredPosition.y});
}

void WinPopup::ResetFill() {
    if (Image* bar = imFillAmount.component<Image>()) {
        // Stopped before the zero is written, or a running fill would overwrite it.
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
