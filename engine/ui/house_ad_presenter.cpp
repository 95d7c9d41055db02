/*
 * Builds house ads from a template and runs each one until it closes. show() adds a record even
 * when the build fails, and step() advances the records, gathers the callbacks due and calls them
 * last. A record with no living root counts as closed, so a failed template and an entity removed
 * from outside take the same path as a click on the close button.
 */
#include "engine/ui/house_ad_presenter.h"

#include <algorithm>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/assets/json_text.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace carom {
namespace {

// Adding a half rounds to the nearest whole number, so a quotient of 59.99 gives 60 and not 59.
constexpr int kTicksPerSecond = static_cast<int>(1 / Time::kTick + 0.5f);
constexpr const char* kEarnedText = "Reward earned!";

// The first entity called `name` at or below `root`, depth first, hidden ones included.
Entity* findNamed(Entity& root, const std::string& name) {
    if (root.name() == name) return &root;
    for (Entity* child : root.children())
        if (Entity* found = findNamed(*child, name)) return found;
    return nullptr;
}

// Whole seconds left, rounded up: the last second still reads 1, never 0.
std::string countdownText(int ticksLeft) {
    // At 60 ticks per second, 61 ticks left read 2, while 60 and 1 both read 1.
    return "Reward in " + std::to_string((ticksLeft + kTicksPerSecond - 1) / kTicksPerSecond);
}

}  // namespace

// The countdown is at least one tick, because advance() skips the count at 0 and a rewarded ad
// would then keep its close button hidden.
HouseAdPresenter::HouseAdPresenter(Scene& scene, Assets& assets, std::string templatePath, int countdownTicks)
    : scene_(scene),
      assets_(assets),
      templatePath_(std::move(templatePath)),
      countdownTicks_(std::max(1, countdownTicks)) {}

HouseAdPresenter::~HouseAdPresenter() {
    for (const Showing& s : showing_) scene_.destroy(s.root);
}

void HouseAdPresenter::show(AdFormat kind, std::function<void()> onClosed, std::function<void()> onRewarded) {
    const bool rewarded = kind == AdFormat::Rewarded;
    Showing s;
    s.onClosed = std::move(onClosed);
    // Other formats keep no reward callback, and their ticksLeft of 0 means that advance() does
    // not count them down.
    if (rewarded) {
        s.onRewarded = std::move(onRewarded);
        s.ticksLeft = countdownTicks_;
    }
    build(s, rewarded);
    showing_.push_back(std::move(s));
}

void HouseAdPresenter::build(Showing& s, bool rewarded) {
    Entity* root = assets_.instantiate(scene_, templatePath_);
    if (!root) {
        failed(assets_.exists(templatePath_) ? "is broken" : "is missing");
        return;
    }
    Entity* close = findNamed(*root, kClose);
    Button* button = close ? close->getComponent<Button>() : nullptr;
    Entity* countdown = findNamed(*root, kCountdown);
    Text* label = countdown ? countdown->getComponentInChildren<Text>(true) : nullptr;
    // Every ad needs the close button, but only a rewarded one needs the countdown text.
    if (!button || (rewarded && !label)) {
        failed(button ? "has no \"Countdown\" text" : "has no \"Close\" button");
        scene_.destroy(*root);
        return;
    }
    // The click only raises a flag; step() takes the ad down later, outside the button's own
    // callback.
    button->onClick += [clicked = s.closeClicked] { *clicked = true; };
    close->setActive(!rewarded);
    if (countdown) countdown->setActive(rewarded);
    if (rewarded) {
        label->text = countdownText(s.ticksLeft);
        s.label = label->entity().handle();
    }
    // The handles are stored last, so each failure return above leaves the root empty and the next
    // step() closes the ad.
    s.root = root->handle();
    s.close = close->handle();
}

void HouseAdPresenter::failed(const std::string& why) const {
    Log::error("house ad template " + quote(templatePath_) + " " + why + "; the ad closes at once");
}

void HouseAdPresenter::step() {
    // Callbacks run after the list is settled, so whatever they do cannot disturb it.
    std::vector<std::function<void()>> due;
    for (auto it = showing_.begin(); it != showing_.end();) {
        if (advance(*it, due)) {
            ++it;
            continue;
        }
        scene_.destroy(it->root);
        // The callback is moved out before erase() destroys the record that holds it.
        if (it->onClosed) due.push_back(std::move(it->onClosed));
        it = showing_.erase(it);
    }
    for (const auto& call : due) call();
}

bool HouseAdPresenter::advance(Showing& s, std::vector<std::function<void()>>& due) {
    const Entity* root = s.root.get();
    // Tested before the count, so an ad that is closed or gone earns nothing on that tick.
    if (!root || root->removing() || *s.closeClicked) return false;
    if (s.ticksLeft > 0) countDown(s, due);
    return true;
}

void HouseAdPresenter::countDown(Showing& s, std::vector<std::function<void()>>& due) {
    Text* label = s.label.component<Text>();
    // A count of 300 changes the text on 299 steps and earns the reward on the 300th. It then
    // stays at 0, so advance() does not come back here.
    if (--s.ticksLeft > 0) {
        if (label) label->text = countdownText(s.ticksLeft);
        return;
    }
    if (label) label->text = kEarnedText;
    if (Entity* close = s.close.get()) close->setActive(true);
    if (s.onRewarded) due.push_back(std::exchange(s.onRewarded, nullptr));
}

}  // namespace carom
