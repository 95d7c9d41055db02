#pragma once

#include <vector>

#include "engine/ui/event_system.h"

namespace carom {

// Pointer tests against the interface of the current event system (none: nothing is hit).
struct InputUtil {
    // Whether the current pointer position (the mouse, or the first touch) is over at least one
    // widget that takes the pointer.
    static bool CheckTouchUI();
    // The widgets under the only finger touching the screen, front-most first; with no finger or
    // several, those at the screen's bottom-left corner.
    static std::vector<UiHit> GetEventSystemRaycastResults();
    // Whether any hit's entity is on the layer named "DontDraw"; never when there is no such layer.
    static bool IsPointerOverUIElement(const std::vector<UiHit>& hits);
    static bool IsPointerOverUIElement();
};

}  // namespace carom
