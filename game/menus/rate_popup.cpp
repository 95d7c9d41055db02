#include "game/menus/rate_popup.h"

#include <algorithm>

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_system.h"
#include "game/flow/game_pause.h"
#include "game/flow/main_home_scene.h"
#include "game/menus/rate_controller.h"
#include "game/menus/web_link.h"
#include "game/util/task_util.h"
#include "game/util/widgets.h"

namespace carom {

namespace {
constexpr float kRateOpenSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.1f;
// How long the thank-you and the nudge panels stay.
constexpr float kPanelSeconds = 1.1f;
// The pause between a rating of four or five and its thanks.
constexpr float kThanksDelaySeconds = 0.2f;
constexpr int kStars = 5;
constexpr int kStoreRating = 4;

void grow(EntityHandle panel) {
    if (Entity* e = panel.get())
        e->scene().system<TweenSystem>().scale(*e, {1, 1, 1}, kRateOpenSeconds).setEase(Ease::OutBack);
}

void shrink(EntityHandle panel) {
    if (Entity* e = panel.get()) e->scene().system<TweenSystem>().scale(*e, {0, 0, 0}, kShrinkSeconds);
}

// Put away at once, with any tween of it stopped so that none grows it back.
void putAway(EntityHandle panel) {
    if (Entity* e = panel.get()) {
        e->scene().system<TweenSystem>().killAll(*e);
        e->transform().setLocalScale({0, 0, 0});
    }
}
}  // namespace

void RatePopup::onUpdate() {
    const Input* input = scene().findSystem<Input>();
    if (!input || Games::GamePause::gamePaused()) return;
    if (input->keyWentDown(Key::Escape)) {
        OnClose();
        return;
    }
    if (panel_ != Panel::Stars) return;
    constexpr Key kDigits[kStars] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5};
    for (int n = 1; n <= kStars; ++n)
        if (input->keyWentDown(kDigits[n - 1])) return chooseStars(n);
    if (input->keyWentDown(Key::Left)) return chooseStars(std::max(k - 1, 1));
    if (input->keyWentDown(Key::Right)) return chooseStars(std::min(k + 1, kStars));
    if (input->keyWentDown(Key::Enter)) OnRateButtonClick();
}

void RatePopup::OnOpen() {
    panel_ = Panel::Stars;
    entity().setActive(true);
    grow(container);
}

void RatePopup::ClickStar1() { chooseStars(1); }
void RatePopup::ClickStar2() { chooseStars(2); }
void RatePopup::ClickStar3() { chooseStars(3); }
void RatePopup::ClickStar4() { chooseStars(4); }
void RatePopup::ClickStar5() { chooseStars(5); }

EntityHandle RatePopup::star(int n) const {
    const EntityHandle stars[kStars] = {im1, im2, im3, im4, im5};
    return stars[n - 1];
}

// The stars show the choice exactly: the ones above it go back to empty, so the panel never
// shows more stars than the rating it sends.
void RatePopup::chooseStars(int n) {
    if (panel_ != Panel::Stars) return;
    k = n;
    for (int i = 1; i <= kStars; ++i) setImageSprite(star(i), i <= n ? sp : sp1);
    if (n >= kStoreRating) OnRateButtonClick();
}

void RatePopup::OnRateButtonClick() {
    if (panel_ != Panel::Stars) return;
    if (k >= kStoreRating) {
        panel_ = Panel::Thanks;
        Log::line("Rate");
        RateController::setHasRate(true);
        openWebLink("storePage");
        TaskUtil::Delay(
            *this, [this] { ThankRate(); }, kThanksDelaySeconds);
    } else if (k >= 1) {
        ThankRate();
    } else {
        ClickRate();
    }
}

void RatePopup::ThankRate() {
    panel_ = Panel::Thanks;
    shrink(container);
    grow(container1);
    TaskUtil::Delay(
        *this,
        [this] {
            OnClose();
            putAway(container1);
        },
        kPanelSeconds);
}

void RatePopup::ClickRate() {
    panel_ = Panel::Nudge;
    shrink(container);
    grow(container2);
    setShown(im, true);
    TaskUtil::Delay(
        *this,
        [this] {
            grow(container);
            putAway(container2);
            setShown(im, false);
            panel_ = Panel::Stars;
        },
        kPanelSeconds);
}

void RatePopup::OnClose() {
    if (!entity().activeSelf()) return;
    if (MainHomeScene* screen = MainHomeScene::instance) screen->OnCheckWin();
    ResetStar();
    // Closed from any panel, the prompt opens next time on its stars, growing in again.
    putAway(container);
    putAway(container1);
    putAway(container2);
    if (RateController* controller = RateController::instance) controller->FadeOutPanel();
    entity().setActive(false);
}

void RatePopup::ResetStar() {
    setShown(im, false);
    for (int i = 1; i <= kStars; ++i) setImageSprite(star(i), sp1);
    k = 0;
}

}  // namespace carom
