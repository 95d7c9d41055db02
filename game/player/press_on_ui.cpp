/*
 * A scene without an EventSystem answers false, so presses there count as the game's.
 */
#include "game/player/press_on_ui.h"

#include "engine/core/scene.h"
#include "engine/ui/event_system.h"

namespace carom {

bool pressOnUi(const Scene& scene) {
    const EventSystem* events = scene.findSystem<EventSystem>();
    return events && events->pressOnUi();
}

}  // namespace carom
