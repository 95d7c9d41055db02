/*
 * Turns keys into button clicks. Each tick a key that went down walks its list of controls, and
 * the first one that passes the raycast test and whose button is usable is clicked. What lies on
 * top is looked up at that moment, so the same key can answer differently as popups open and
 * close.
 */
#include "game/flow/screen_keys.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_rect.h"

namespace carom {

namespace {
// The topmost hit may be a label or icon inside the control, so the walk climbs its parents; a
// null start gives false.
bool within(const Entity* e, const Entity* ancestor) {
    for (; e; e = e->parent())
        if (e == ancestor) return true;
    return false;
}
}  // namespace

bool ScreenKeys::reachable(EntityHandle control) {
    Entity* e = control.get();
    const EventSystem* events = EventSystem::current();
    UiRect* rect = e ? e->getComponent<UiRect>() : nullptr;
    if (!events || !rect || !e->activeInHierarchy() || e->removing()) return false;
    const Vec2 middle = rect->screenBox().center();
    // Flips y for the raycast: at screen height 1000, a middle at y 200 is tested at 800.
    const std::vector<UiHit> hits = events->raycastAll({middle.x, static_cast<float>(Screen::height()) - middle.y});
    return !hits.empty() && within(hits.front().entity.get(), e);
}

void ScreenKeys::pressFirstReachable(const std::vector<EntityHandle>& controls) {
    for (EntityHandle control : controls) {
        if (!reachable(control)) continue;
        if (Button* button = control.component<Button>(); button && button->usable()) {
            button->pointerClick();
            return;
        }
    }
}

void ScreenKeys::onUpdate() {
    const Input* input = scene().findSystem<Input>();
    if (!input) return;
    if (input->keyWentDown(Key::Escape)) pressFirstReachable(escape);
    if (input->keyWentDown(Key::R)) pressFirstReachable(replay);
    if (input->keyWentDown(Key::Enter) || input->keyWentDown(Key::Space)) pressFirstReachable(confirm);
}

}  // namespace carom
