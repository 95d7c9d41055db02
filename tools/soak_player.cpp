/*
 * Makes up a player's input from a seeded generator, one action at a time. An action is laid out
 * in advance as a queue of ticks, each holding the steps to apply in it, and an empty tick is a
 * wait; next() hands out one tick per call and plans again when the queue runs dry. react() cuts
 * the waits short and makes the following action a disturbance, timed to fall among the game's own
 * delays. Each action is also noted in words, so that a finding can list what led up to it. Every
 * choice draws from the same generator, so adding, removing or reordering a draw changes the rest
 * of a seed's run.
 */
#include "tools/soak_player.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <numeric>
#include <utility>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/render/screen.h"
#include "engine/ui/house_ad_presenter.h"
#include "engine/ui/ui_rect.h"
#include "tools/screen_controls.h"
#include "tools/screen_probe.h"

namespace carom {
namespace {

constexpr std::size_t kRecentActions = 64;
// A finding lists at most the first few actions since things went wrong and the latest ones.
constexpr std::size_t kFirstActions = 3;
constexpr std::size_t kLatestActions = 8;
// The play area lies between the top panel and the weapon panel, as shares of the screen height.
constexpr float kPlayTop = 0.10f;
constexpr float kPlayBottom = 0.84f;

// Shares of the actions a player picks when no ad is in the way.
enum class Action { Control, Drag, Press, Key, Idle, Pause, Restart };
// In the order of Action, whose values index this table. They add up to 100, so each one reads as
// a percentage.
constexpr std::array<int, 7> kWeights{34, 26, 10, 10, 14, 5, 1};
// The draw in plan() uses this sum, so a weight can change without the others being adjusted.
constexpr int kTotalWeight = std::accumulate(kWeights.begin(), kWeights.end(), 0);

std::string point(Vec2 p) {
    return "(" + std::to_string(static_cast<int>(p.x)) + ", " + std::to_string(static_cast<int>(p.y)) + ")";
}

// "panel_Top/RePlay" for "MainHome/Canvas/panel_Top/RePlay".
std::string shortName(const std::string& path) {
    // Looks for the second slash. With no slash at all the inner npos + 1 wraps to 0, the outer
    // search fails as well, and the path comes back whole.
    const std::size_t canvas = path.find('/', path.find('/') + 1);
    return canvas == std::string::npos ? path : path.substr(canvas + 1);
}

// The middle of a shown widget as a pointer position (pixels, y downwards), or nothing.
bool middleOf(const Entity* e, Vec2& at) {
    const UiRect* rect = e && e->activeInHierarchy() && !e->removing() ? e->getComponent<UiRect>() : nullptr;
    if (!rect) return false;
    const Vec2 c = rect->screenBox().center();
    // The widget's box has y upwards: on a screen 1000 pixels high, a middle at y 900 becomes 100.
    at = {c.x, static_cast<float>(Screen::height()) - c.y};
    return true;
}

}  // namespace

RandomPlayer::RandomPlayer(std::uint32_t seed, std::vector<int> levels, SoakAds ads)
    : rng_(seed), levels_(std::move(levels)), ads_(ads), nextAds_(ads != SoakAds::Off) {
    // Which kind of session comes first is a coin toss; session() then alternates strictly.
    if (ads_ == SoakAds::Switching) nextAds_ = between(0, 1) == 1;
}

// Every branch of plan() must queue at least one tick, if only an empty one, because front() is
// taken right after it.
std::vector<PlayerStep> RandomPlayer::next(const Scene& scene, std::uint64_t tick) {
    if (plan_.empty()) plan(scene, tick);
    Tick steps = std::move(plan_.front());
    plan_.pop_front();
    return steps;
}

// The action under way is still finished: a tap held for 60 ticks becomes a press and a release on
// consecutive ticks. The flag waits until the queue is empty and the next action is planned.
void RandomPlayer::react() {
    hurry_ = true;
    // The presses and releases stay in order; only the waits between them go.
    std::erase_if(plan_, [](const Tick& t) { return t.empty(); });
}

void RandomPlayer::plan(const Scene& scene, std::uint64_t tick) {
    // Comes before the ad check, so a change on screen is followed by a disturbance even when the
    // change was an ad opening.
    if (std::exchange(hurry_, false)) return planDisturbance(scene, tick);
    // A player faced with an ad mostly looks for its close control.
    if (ScreenProbe::adOnScreen(scene) && between(0, 9) < 7) {
        // Without a close control to tap, the player waits and looks again. The other three times
        // in ten it falls through to the ordinary actions, as if the ad were not there.
        if (!planAdClose(scene, tick)) wait(between(10, 60));
        return;
    }
    // Walks down the weights until the draw fits. A draw of 65 loses 34, then 26, and the 5 left
    // is below 10, so the action is Press.
    int pick = between(0, kTotalWeight - 1);
    std::size_t action = 0;
    while (pick >= kWeights[action]) pick -= kWeights[action++];
    switch (static_cast<Action>(action)) {
        case Action::Control:
            if (!planControl(scene, tick, true)) planPress(tick);
            return;
        case Action::Drag:
            return planDrag(tick);
        case Action::Press:
            return planPress(tick);
        case Action::Key:
            return planKey(tick);
        case Action::Idle:
            return wait(between(5, 150));
        case Action::Pause:
            return planPause(tick, 300);
        case Action::Restart:
            // The session is counted and noted now, although the restart itself is handed out by
            // next().
            plan_.push_back({chooseSession(tick)});
            return;
    }
}

void RandomPlayer::planTap(Vec2 at, int hold, const std::string& what, std::uint64_t tick) {
    ++counts_.controlTaps;
    remember(tick, "tap " + what + (hold > 1 ? ", held " + std::to_string(hold) + " ticks" : ""));
    press(at, hold);
}

// The release comes `hold` ticks after the press, with hold - 1 empty ticks between them; a hold
// of 1 puts them on neighbouring ticks.
void RandomPlayer::press(Vec2 at, int hold) {
    plan_.push_back({PointerEvent{PointerAction::Down, at}});
    wait(hold - 1);
    plan_.push_back({PointerEvent{PointerAction::Up, at}});
    wait(between(0, 20));
}

// With `held` false, controls meant to be held down are left out. Returns false with nothing
// queued when no control qualifies, so the caller has to plan something else.
bool RandomPlayer::planControl(const Scene& scene, std::uint64_t tick, bool held) {
    using Shown = std::pair<const soak::ScreenControl*, Vec2>;
    std::vector<Shown> shown, overlay;
    for (const soak::ScreenControl& control : soak::kScreenControls) {
        Vec2 at;
        if ((control.held && !held) || !middleOf(scene.find(control.path), at)) continue;
        shown.emplace_back(&control, at);
        if (control.overlay) overlay.emplace_back(&control, at);
    }
    // Mostly what is on top; now and then whatever is shown, covered or not.
    const std::vector<Shown>& from = !overlay.empty() && between(0, 9) < 7 ? overlay : shown;
    // The overlay list is used only when it has entries, so this means that no control is shown at
    // all.
    if (from.empty()) return false;
    const auto& [control, at] = from[static_cast<std::size_t>(between(0, static_cast<int>(from.size()) - 1))];
    planTap(at, control->held ? between(1, 60) : between(1, 3), shortName(control->path), tick);
    return true;
}

bool RandomPlayer::planAdClose(const Scene& scene, std::uint64_t tick) {
    const Entity* ad = ScreenProbe::adOnScreen(scene);
    Vec2 at;
    if (!ad || !middleOf(ad->findChild(HouseAdPresenter::kClose), at)) return false;
    planTap(at, between(1, 3), "the ad's close control", tick);
    return true;
}

void RandomPlayer::planDrag(std::uint64_t tick) {
    ++counts_.drags;
    const Vec2 from = inPlayArea(), to = inPlayArea();
    const int moves = between(3, 20);
    remember(tick, "drag " + point(from) + " to " + point(to) + " over " + std::to_string(moves) + " ticks");
    plan_.push_back({PointerEvent{PointerAction::Down, from}});
    // One move per tick in equal steps: with 4 moves they land at 0.25, 0.5, 0.75 and 1 of the
    // way, so the last is already at the end point and the release does not jump.
    for (int i = 1; i <= moves; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        plan_.push_back({PointerEvent{PointerAction::Move, from + (to - from) * t}});
    }
    plan_.push_back({PointerEvent{PointerAction::Up, to}});
    wait(between(0, 30));
}

void RandomPlayer::planPress(std::uint64_t tick) {
    ++counts_.anywhere;
    const Vec2 at = anywhere();
    const int hold = between(1, 10);
    remember(tick, "press at " + point(at) + " for " + std::to_string(hold) + " ticks");
    press(at, hold);
}

void RandomPlayer::planKey(std::uint64_t tick) {
    ++counts_.keys;
    const Key key = between(0, 1) == 0 ? Key::Left : Key::Right;
    const int hold = between(5, 120);
    remember(tick, std::string("hold the ") + (key == Key::Left ? "left" : "right") + " arrow " +
                       std::to_string(hold) + " ticks");
    plan_.push_back({KeyEvent{key, true}});
    // The release falls `hold` ticks after the press. No wait follows it, so the next action may
    // begin on the very next tick.
    wait(hold - 1);
    plan_.push_back({KeyEvent{key, false}});
}

void RandomPlayer::planPause(std::uint64_t tick, int longest) {
    ++counts_.pauses;
    // Some pauses are a flicker of focus that comes back within the same tick.
    const int away = between(0, 3) == 0 ? 0 : between(1, longest);
    // A click on the window is often what brings it back.
    const bool clickBack = between(0, 2) == 0;
    const Vec2 click = anywhere();
    remember(tick, "send the application away for " + std::to_string(away) + " ticks" +
                       (clickBack ? ", back with a click at " + point(click) : ""));
    // The steps of the tick in which the application returns. When it is away for 0 ticks, the
    // pause joins them, ahead of the resume.
    Tick back;
    if (away == 0)
        back.push_back(AppPauseStep{true});
    else
        plan_.push_back({AppPauseStep{true}});
    // For 0 ticks away this asks for -1, which adds nothing; for 5 it adds 4, and the return comes
    // 5 ticks after the pause.
    wait(away - 1);
    back.push_back(AppPauseStep{false});
    // After the resume in the same tick, so the press arrives once the application is back.
    if (clickBack) back.push_back(PointerEvent{PointerAction::Down, click});
    plan_.push_back(std::move(back));
    if (clickBack) plan_.push_back({PointerEvent{PointerAction::Up, click}});
}

void RandomPlayer::planDisturbance(const Scene& scene, std::uint64_t tick) {
    // Somewhere in the next two thirds of a second, where the game's own delays run.
    const int delay = between(0, 40);
    wait(delay);
    // Keeps the noted tick in step with the delay queued above, as the action begins only after
    // it.
    tick += static_cast<std::uint64_t>(delay);
    // Of 20 equal draws, 0 to 3 pause, 4 restarts, 5 and 6 only wait, and 7 to 19 tap a control,
    // or wait if none is shown.
    const int pick = between(0, 19);
    if (pick < 4) return planPause(tick, 60);
    if (pick == 4) {
        plan_.push_back({chooseSession(tick)});
        return;
    }
    if (pick < 7 || !planControl(scene, tick, false)) wait(between(10, 60));
}

// Zero or a negative count adds nothing, which press(), planKey() and planPause() rely on.
void RandomPlayer::wait(int ticks) {
    for (int i = 0; i < ticks; ++i) plan_.emplace_back();
}

// Level 0 stands for no particular level: the game starts wherever its store says.
RestartStep RandomPlayer::firstSession(std::uint64_t tick) { return session(0, tick); }

RestartStep RandomPlayer::chooseSession(std::uint64_t tick) {
    const int level =
        levels_.empty() ? 0
                        : levels_[static_cast<std::size_t>(between(0, static_cast<int>(levels_.size()) - 1))];
    return session(level, tick);
}

// Raises the session count that SoakRun::begin() derives the game's seed from, so call it once per
// session.
RestartStep RandomPlayer::session(int level, std::uint64_t tick) {
    ++counts_.sessions;
    const RestartStep step{level, nextAds_};
    if (ads_ == SoakAds::Switching) nextAds_ = !nextAds_;
    remember(tick, "start the game " +
                       (level > 0 ? "on level " + std::to_string(level) : std::string("where the store is")) +
                       (step.ads ? ", ads on" : ", ads off"));
    return step;
}

// Both ends are included, and lo must not exceed hi. The standard leaves the distribution's method
// to the library, so a seed may play differently with another standard library.
int RandomPlayer::between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

Vec2 RandomPlayer::anywhere() {
    // Braces evaluate from left to right, so x is drawn before y with any compiler; as plain
    // function arguments the order would be open.
    return {static_cast<float>(between(0, Screen::width() - 1)),
            static_cast<float>(between(0, Screen::height() - 1))};
}

Vec2 RandomPlayer::inPlayArea() {
    const float h = static_cast<float>(Screen::height());
    // y runs downwards, so the top is the smaller number: about 100 to 840 on a screen 1000 pixels
    // high.
    const int top = static_cast<int>(h * kPlayTop), bottom = static_cast<int>(h * kPlayBottom);
    return {static_cast<float>(between(0, Screen::width() - 1)), static_cast<float>(between(top, bottom))};
}

void RandomPlayer::remember(std::uint64_t tick, std::string what) {
    recent_.push_back({tick, std::move(what)});
    if (recent_.size() > kRecentActions) recent_.pop_front();
}

std::vector<std::string> RandomPlayer::actionsSince(std::uint64_t tick) const {
    // The last action begun at or before `tick` was under way then.
    auto from =
        std::find_if(recent_.rbegin(), recent_.rend(), [tick](const Done& d) { return d.tick <= tick; });
    // base() points one past the action found, hence the step back. If even the oldest action kept
    // is later than `tick`, the list starts with that one.
    auto first = from == recent_.rend() ? recent_.begin() : std::prev(from.base());
    std::vector<std::string> lines;
    const auto count = static_cast<std::size_t>(std::distance(first, recent_.end()));
    for (std::size_t i = 0; first != recent_.end(); ++first, ++i) {
        // Of 20 actions, 0 to 2 are listed, 3 to 11 become a single "... 9 more", and 12 to 19 are
        // listed. Up to 11 actions nothing is left out, so the subtraction below cannot go under
        // zero.
        if (i >= kFirstActions && i + kLatestActions < count) {
            if (i == kFirstActions)
                lines.push_back("... " + std::to_string(count - kFirstActions - kLatestActions) + " more");
            continue;
        }
        lines.push_back("tick " + std::to_string(first->tick) + ": " + first->what);
    }
    return lines;
}

}  // namespace carom
