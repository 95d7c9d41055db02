/*
 * Decides after a win whether the rating prompt is due, builds it from its template when there is
 * none yet, and opens it over a dimming panel. CheckRateStatus answers at once, while the opening
 * follows in a delayed task. What was prompted and rated is kept in the preferences store, not in
 * the component. The fades in and out share one routine handle, so starting either stops the
 * other.
 */
#include "game/menus/rate_controller.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/assets/json_text.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/store/store.h"
#include "game/flow/main_home_controller.h"
#include "game/flow/main_home_scene.h"
#include "game/menus/rate_popup.h"
#include "game/menus/setting_popup.h"
#include "game/save/data_manager.h"
#include "game/save/prefs.h"
#include "game/util/task_util.h"
#include "game/util/widgets.h"

namespace carom {

namespace {
constexpr float kOpenDelaySeconds = 0.1f;
// Alphas are fractions of 255: 190 gives about 0.745 here, and the loading dim's 150 gives about
// 0.588.
constexpr float kDimAlpha = 190.0f / 255.0f;
constexpr float kDimSeconds = 0.2f;
constexpr float kLoadingAlpha = 150.0f / 255.0f;
constexpr float kLoadingSeconds = 0.1f;

// The level just won: the one the level controller is playing.
int levelPlayed() {
    const MainHomeController* controller = MainHomeController::instance;
    return controller ? controller->CurrentLevelID : DataManager::CurrentLevel();
}

bool milestone(int level) {
    return std::find(RateController::kMilestones.begin(), RateController::kMilestones.end(), level) !=
           RateController::kMilestones.end();
}

// Nothing may lie over the prompt: a settings popup opened just before the win goes away.
void closeSettings() {
    const MainHomeScene* screen = MainHomeScene::instance;
    Entity* e = screen ? screen->settingPopup.get() : nullptr;
    if (auto* settings = e ? e->getComponent<SettingPopup>() : nullptr; settings && e->activeSelf())
        settings->OnClose();
}
}  // namespace

void RateController::onCreated() { instance = this; }

void RateController::onRemoved() {
    // Another controller may have taken over `instance` in its own onCreated, so only the current
    // holder clears it.
    if (instance == this) instance = nullptr;
}

bool RateController::HasRate() { return Prefs::store().getBool(HasRateKey, false); }
void RateController::setHasRate(bool rated) { Prefs::store().setBool(HasRateKey, rated); }
int RateController::RateLevel() { return Prefs::store().getInt(RateLevelKey, 0); }
void RateController::setRateLevel(int level) { Prefs::store().setInt(RateLevelKey, level); }

bool RateController::promptOpen() { return instance && isShown(instance->ratePopup); }

bool RateController::CheckRateStatus() {
    const int level = levelPlayed();
    // The stored level blocks itself and everything below it: with 8 stored, a win at level 8 or
    // lower does not prompt again.
    if (!milestone(level) || RateLevel() >= level || HasRate()) return false;
    // Built before the level is recorded: if the template fails, the milestone is not used up and
    // the caller can open the win popup at once.
    if (!popup()) return false;
    TaskUtil::Delay(
        *this, [this] { open(); }, kOpenDelaySeconds);
    // Recorded when the opening is scheduled, not when it happens, so a second call for the same
    // level during the delay returns false.
    setRateLevel(level);
    return true;
}

RatePopup* RateController::popup() {
    // A prompt built earlier is reused for as long as its handle still resolves to a RatePopup.
    if (RatePopup* built = ratePopup.component<RatePopup>()) return built;
    Assets* assets = Assets::current();
    Entity* root = assets && !popupTemplate.empty()
                       ? assets->instantiate(scene(), popupTemplate.path, &entity())
                       : nullptr;
    if (!root) {
        Log::error("the rating prompt's template " + quote(popupTemplate.path) +
                  " is missing or broken; the win popup opens without it");
        return nullptr;
    }
    auto* prompt = root->getComponent<RatePopup>();
    if (!prompt) {
        Log::error("the rating prompt's template " + quote(popupTemplate.path) +
                  " has no RatePopup on its root; the win popup opens without it");
        // The instance already exists under this entity, so it is removed here. `ratePopup` is
        // left unset by this attempt, and the next call tries again.
        scene().destroy(*root);
        return nullptr;
    }
    ratePopup = root->handle();
    return prompt;
}

void RateController::open() {
    // Looked up again because the prompt built by CheckRateStatus may have gone during the delay.
    RatePopup* prompt = popup();
    if (!prompt) return;
    closeSettings();
    FadeInPanel();
    prompt->OnOpen();
}

// ---- Dimming panel ----

void RateController::FadeInPanel() { fadeIn(kDimAlpha, kDimSeconds); }

void RateController::FadeInPanelForLoading() { fadeIn(kLoadingAlpha, kLoadingSeconds); }

void RateController::FadeOutPanel() { fadeOut(kDimSeconds); }

// Starts from clear whatever alpha the panel had, then rises in proportion to time: the 0.745 dim
// over 0.2 s stands at about 0.373 after 0.1 s. The elapsed time sits behind a shared pointer
// because the lambda's own copies are const and could not be advanced.
void RateController::fadeIn(float alpha, float seconds) {
    scene().routines().stop(fade_);
    EntityHandle panel = panelPopup;
    setShown(panel, true);
    setImageAlpha(panel, 0);
    auto t = std::make_shared<float>(0.0f);
    fade_ = scene().routines().start(*this, std::make_unique<StepRoutine>([=](float dt) {
        *t += dt;
        if (*t < seconds) {
            setImageAlpha(panel, alpha * std::clamp(*t / seconds, 0.0f, 1.0f));
            return true;
        }
        // The step that reaches `seconds` sets the exact target, so a long frame neither
        // overshoots nor stops short.
        setImageAlpha(panel, alpha);
        return false;
    }));
}

// The last step hides the panel where it stands, a hair above clear.
void RateController::fadeOut(float seconds) {
    scene().routines().stop(fade_);
    EntityHandle panel = panelPopup;
    // Starts from the alpha the panel has now, so a fade-in cut off halfway does not jump to full
    // dim first.
    const float from = imageAlpha(panel);
    auto s = std::make_shared<float>(0.0f);
    fade_ = scene().routines().start(*this, std::make_unique<StepRoutine>([=](float dt) {
        *s += dt / seconds;
        if (*s < 1.0f) {
            setImageAlpha(panel, from * (1.0f - *s));
            return true;
        }
        setShown(panel, false);
        return false;
    }));
}

}  // namespace carom
