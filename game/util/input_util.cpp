/*
 * Asks the current event system which widgets lie under a screen point, and tests such hits
 * against a named layer.
 */
#include "game/util/input_util.h"

#include "engine/core/entity.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace carom {

bool InputUtil::CheckTouchUI() {
    EventSystem* events = EventSystem::current();
    // The null test comes first, so without an event system the answer is false and no raycast is
    // made.
    return events && !events->raycastAll(events->input().pointerPosition()).empty();
}

std::vector<UiHit> InputUtil::GetEventSystemRaycastResults() {
    EventSystem* events = EventSystem::current();
    if (!events) return {};
    const Input& input = events->input();
    // Screen points run downwards, so the bottom-left corner is (0, height).
    Vec2 at{0, static_cast<float>(Screen::height())};
    // front() needs a touch to exist, which the count of exactly one guarantees.
    if (input.touchCount() == 1) at = input.touches().front().position;
    return events->raycastAll(at);
}

bool InputUtil::IsPointerOverUIElement(const std::vector<UiHit>& hits) {
    for (const UiHit& hit : hits) {
        Entity* e = hit.entity.get();
        // The layer number is looked up in the scene of the hit's own entity; a hit whose handle
        // gives no entity is skipped.
        if (e && e->layer() == e->scene().layers().nameToLayer("DontDraw")) return true;
    }
    return false;
}

bool InputUtil::IsPointerOverUIElement() { return IsPointerOverUIElement(GetEventSystemRaycastResults()); }

}  // namespace carom
