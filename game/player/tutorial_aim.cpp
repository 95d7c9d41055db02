#include "game/player/tutorial_aim.h"

#include <algorithm>
#include <cmath>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "game/flow/level_player.h"
#include "game/flow/main_home_controller.h"
#include "game/flow/main_home_scene.h"
#include "game/player/change_rotation.h"
#include "game/player/human_move.h"
#include "game/save/data_manager.h"
#include "game/util/widgets.h"

namespace carom {
namespace {

// The beats of one loop, in seconds: the hand fades in, presses, slides to the hold, holds, lets
// go and fades out.
constexpr float kShown = 0.35f;
constexpr float kPressed = 0.5f;
constexpr float kAimFrom = 0.45f;
constexpr float kSlideStart = 0.6f;
constexpr float kSlideEnd = 1.7f;
constexpr float kLetGo = 2.25f;
constexpr float kLifted = 2.4f;
constexpr float kFadeOut = 2.45f;
constexpr float kRingEnd = 0.95f;
// A pressing hand sinks a little; the ring grows from a dot and fades.
constexpr float kPressScale = 0.12f;
constexpr float kRingFrom = 0.15f;
constexpr float kRingGrowth = 0.35f;
constexpr float kRingAlpha = 0.9f;

// 0 before `a`, 1 after `b`, linear between.
float ramp(float t, float a, float b) { return std::clamp((t - a) / (b - a), 0.0f, 1.0f); }

float smooth(float k) { return k * k * (3 - 2 * k); }

void setAlpha(EntityHandle e, float alpha) {
    if (SpriteRenderer* s = e.component<SpriteRenderer>()) s->color.a = alpha;
}

void setScale(EntityHandle e, float scale) {
    if (Entity* x = e.get()) x->transform().setLocalScale({scale, scale, 1});
}

void setLocal(EntityHandle e, Vec2 at) {
    if (Entity* x = e.get()) x->transform().setLocalPosition({at, x->transform().localPosition().z});
}

// The arm's rig, when the level aims with it; a level played at a turret has none to show.
ChangeRotation* armRig() { return dynamic_cast<ChangeRotation*>(AimRig::instance); }

}  // namespace

void TutorialAim::onStart() {
    // A save from before the flag existed may have won level 1 already; its stars say so.
    if (DataManager::TutorialAimDone() || DataManager::Stars(1) > 0) over_ = won_ = true;
    hide();
}

bool TutorialAim::showing() const {
    const Entity* h = hand.get();
    return h && h->activeInHierarchy();
}

void TutorialAim::onUpdate() {
    LevelPlayer* level = MainHomeController::currentLevel();
    if (level && !won_ && level->outcome() == LevelPlayer::Outcome::Won) {
        won_ = over_ = true;
        DataManager::setTutorialAimDone(true);
    }
    if (level && level->countBulletStar + level->countBazookaStar > 0) over_ = true;
    if (!level || over_ || !canShow(*level)) {
        hide();
        time_ = 0;
        return;
    }
    time_ = std::fmod(time_ + scene().time().deltaTime(), kLoop);
    pose(time_);
}

// Whenever the player could not aim, or is aiming, the hand keeps out of the way.
bool TutorialAim::canShow(const LevelPlayer& level) const {
    if (level.outcome() != LevelPlayer::Outcome::Open || level.isPlay || !armRig()) return false;
    if (const MainHomeScene* s = MainHomeScene::instance; s && (s->isDie || s->isMove || s->playBlocked()))
        return false;
    if (HumanMove::instance && HumanMove::instance->isMove) return false;
    const Input* input = scene().findSystem<Input>();
    return !(input && (input->pointerHeld() || input->pointerWentUp()));
}

void TutorialAim::pose(float t) {
    const Vec2 at = from + (to - from) * smooth(ramp(t, kSlideStart, kSlideEnd));
    const float press = ramp(t, kShown, kPressed) * (1 - ramp(t, kLetGo, kLifted));
    setShown(hand, true);
    setLocal(hand, at);
    setScale(hand, 1 - kPressScale * press);
    setAlpha(hand, ramp(t, 0, kShown) * (1 - ramp(t, kFadeOut, kLoop)));

    const float growth = ramp(t, kShown, kRingEnd);
    setShown(ring, t >= kShown && t < kRingEnd);
    setLocal(ring, at);
    setScale(ring, kRingFrom + kRingGrowth * growth);
    setAlpha(ring, kRingAlpha * (1 - growth));

    const bool held = t >= kAimFrom && t < kLetGo;
    setShown(sight, held);
    if (held) aimAtFinger();
}

// The real arm turns to the fingertip, and the faint sight leaves the muzzle along the barrel.
void TutorialAim::aimAtFinger() {
    ChangeRotation& rig = *armRig();
    const LevelPlayer* level = MainHomeController::currentLevel();
    const bool bazooka = level && level->isBazooka;
    Entity* muzzle = (bazooka ? rig.headBazooka : rig.headGun).get();
    Entity* ahead = (bazooka ? rig.targetBazookaPos : rig.targetPos).get();
    Entity* line = sight.get();
    if (Entity* finger = hand.get()) rig.pointArmAt(finger->transform().position());
    if (!muzzle || !ahead || !line) return;
    const Vec2 d = ahead->transform().position().xy() - muzzle->transform().position().xy();
    line->transform().setPosition(muzzle->transform().position());
    line->transform().setRotation(std::atan2(d.y, d.x) * kRadToDeg - 90);
}

void TutorialAim::hide() {
    setShown(hand, false);
    setShown(ring, false);
    setShown(sight, false);
}

}  // namespace carom
