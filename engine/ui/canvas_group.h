#pragma once

#include "engine/core/component.h"

namespace carom {

// Fades and locks a whole branch of the interface: its alpha multiplies every graphic below it,
// and below a group whose alpha is 0, that does not block raycasts, or that is not interactable,
// nothing takes a click (graphics under a non-interactable group still cover what lies beneath).
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace carom
