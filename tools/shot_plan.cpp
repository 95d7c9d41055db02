#include "tools/shot_plan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/input/replay.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_rect.h"
#include "game/player/change_rotation.h"
#include "tools/level_run.h"

namespace carom {
namespace {

// How far from the shoulder the finger is, along the aim, at the press and the two moves, as
// shares of the release's reach: the drag stays on the screen around the player, and never passes
// over the shoulder itself, where the aim has no direction.
constexpr float kPressShare = 0.24f;
constexpr float kHalfShare = 0.6f;
constexpr float kShortestDrag = 0.3f;

const char* weaponButton(Weapon weapon) {
    switch (weapon) {
        case Weapon::Bazooka: return "MainHome/Canvas/ParentLevel/Bazooka";
        case Weapon::Grenade: return "MainHome/Canvas/ParentLevel/Grenade";
        case Weapon::Gun: break;
    }
    return "MainHome/Canvas/ParentLevel/Gun";
}

std::string point(float x, float y) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f %.3f", static_cast<double>(x), static_cast<double>(y));
    return text;
}

// How far along `d` from `from`, up to `reach`, the finger can go and stay on the screen, with a
// little margin.
float roomOnScreen(const Scene& scene, Vec2 from, Vec2 d, float reach) {
    const Camera* camera = Camera::main(scene);
    if (!camera) return reach;
    const Vec2 a = camera->screenToWorldPoint({0, 0, 0}).xy();
    const Vec2 b = camera->screenToWorldPoint({static_cast<float>(Screen::width()), static_cast<float>(Screen::height()), 0}).xy();
    constexpr float kMargin = 0.1f;
    float room = reach;
    const auto limit = [&room](float p, float dp, float lo, float hi) {
        if (dp > 1e-6f) room = std::min(room, (hi - p) / dp);
        if (dp < -1e-6f) room = std::min(room, (lo - p) / dp);
    };
    limit(from.x, d.x, std::min(a.x, b.x) + kMargin, std::max(a.x, b.x) - kMargin);
    limit(from.y, d.y, std::min(a.y, b.y) + kMargin, std::max(a.y, b.y) - kMargin);
    return room;
}

const Entity* shoulder() {
    const auto* rig = dynamic_cast<const ChangeRotation*>(AimRig::instance);
    if (!rig) return nullptr;
    const Entity* man = rig->human.get();
    const bool right = !man || man->transform().localScale().x > 0;
    return right ? rig->pivotR.get() : rig->vPos.get();
}

}  // namespace

const char* weaponName(Weapon weapon) {
    switch (weapon) {
        case Weapon::Bazooka: return "bazooka";
        case Weapon::Grenade: return "grenade";
        case Weapon::Gun: break;
    }
    return "gun";
}

std::optional<Weapon> weaponNamed(const std::string& name) {
    for (Weapon w : {Weapon::Gun, Weapon::Bazooka, Weapon::Grenade})
        if (name == weaponName(w)) return w;
    return std::nullopt;
}

int earliestFire(int walkTicks, Weapon weapon) {
    int tick = kFirstInputTick;
    if (walkTicks != 0) tick += std::abs(walkTicks) + kAfterWalkTicks;
    if (weapon != Weapon::Gun) tick += kWeaponTapTicks;
    return tick + kAimTicks;
}

PlanDriver::PlanDriver(Plan plan) : plan_(std::move(plan)) {
    using Kind = Step::Kind;
    if (plan_.walkTicks != 0) {
        steps_.push_back({kFirstInputTick, Kind::WalkDown, 0});
        steps_.push_back({kFirstInputTick + std::abs(plan_.walkTicks), Kind::WalkUp, 0});
    }
    // A grenade hands the gun back by itself; any other weapon stays in hand.
    Weapon inHand = Weapon::Gun;
    for (std::size_t i = 0; i < plan_.shots.size(); ++i) {
        const Shot& s = plan_.shots[i];
        const int press = s.fireAt - kAimTicks;
        if (s.weapon != inHand) {
            steps_.push_back({press - kWeaponTapTicks, Kind::TapDown, i});
            steps_.push_back({press - kWeaponTapTicks + 1, Kind::TapUp, i});
        }
        steps_.push_back({press, Kind::AimDown, i, kPressShare});
        steps_.push_back({press + 4, Kind::AimMove, i, kHalfShare});
        steps_.push_back({press + 7, Kind::AimMove, i, 1});
        steps_.push_back({s.fireAt, Kind::AimUp, i, 1});
        inHand = s.weapon == Weapon::Grenade ? Weapon::Gun : s.weapon;
    }
}

int PlanDriver::lastFire() const { return plan_.shots.empty() ? 0 : plan_.shots.back().fireAt; }

void PlanDriver::beforeTick(LevelRun& run) {
    const int due = run.ticks() + 1;
    for (; next_ < steps_.size() && steps_[next_].tick <= due; ++next_) queueStep(run, steps_[next_]);
}

void PlanDriver::queueStep(LevelRun& run, const Step& step) {
    using Kind = Step::Kind;
    const std::string tick = std::to_string(run.ticks() + 1) + " ";
    std::string line;
    switch (step.kind) {
        case Kind::WalkDown:
        case Kind::WalkUp:
            line = tick + "key " + (plan_.walkTicks > 0 ? "right" : "left") +
                   (step.kind == Kind::WalkDown ? " down" : " up");
            break;
        case Kind::TapDown:
        case Kind::TapUp: {
            const Entity* button = run.scene().find(weaponButton(plan_.shots[step.shot].weapon));
            const UiRect* rect = button ? button->getComponent<UiRect>() : nullptr;
            if (!rect) return;
            // The widget's box has y upwards; screen points have it downwards.
            const Vec2 c = rect->screenBox().center();
            line = tick + (step.kind == Kind::TapDown ? "down " : "up ") +
                   point(c.x, static_cast<float>(Screen::height()) - c.y);
            break;
        }
        case Kind::AimDown:
        case Kind::AimMove:
        case Kind::AimUp: {
            const Entity* from = shoulder();
            if (!from) return;
            const Vec2 at = from->transform().position().xy();
            const Shot& shot = plan_.shots[step.shot];
            const float a = shot.angle * kDegToRad;
            const Vec2 d{std::cos(a), std::sin(a)};
            // Near the screen's edge the whole drag is shortened alike, so the finger stays on it.
            const float room = roomOnScreen(run.scene(), at, d, shot.reach);
            const float shorten = std::clamp(room / shot.reach, kShortestDrag, 1.0f);
            const Vec2 to = at + d * (step.share * shot.reach * shorten);
            const char* action = step.kind == Kind::AimDown ? "down " : step.kind == Kind::AimUp ? "up " : "move ";
            line = tick + action + point(to.x, to.y) + " world";
            break;
        }
    }
    // The line is read back as a replay file's line would be, so the file plays the very same run.
    Replay one = Replay::parse(line, "plan");
    for (const ReplayEvent& e : one.events) {
        Input& input = run.scene().system<Input>();
        if (const PointerEvent* p = std::get_if<PointerEvent>(&e.event)) {
            PointerEvent screen = *p;
            const Camera* camera = Camera::main(run.scene());
            if (e.world && camera) screen.position = camera->worldToScreenPoint({p->position, 0}).xy();
            input.queue(screen);
        } else {
            input.queue(std::get<KeyEvent>(e.event));
        }
    }
    lines_.push_back(line);
}

}  // namespace carom
