#pragma once

#include "engine/assets/refs.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace carom {

// A wooden box that breaks into "Effect/effectBox" at Pos a tenth of a second after a bullet strikes
// it (the breaking sound at once, through the music manager, and the wires hidden when isWire), or
// after a crate strikes it when isTNT (silently, the wires left as they are).
class EffectBoxWood1 : public Component {
public:
    // Where the debris goes; none: where the box is.
    EntityHandle Pos;
    // The breaking sound, through the music manager.
    ClipRef breakSound;
    // Wires attached to the box.
    EntityHandle wires;
    // Whether a bullet hides `wires`.
    bool isWire = false;
    // Whether a crate ("tnt") breaks the box.
    bool isTNT = false;

    void onContactBegin(const Contact& contact) override;

private:
    void breakLater();
};

}  // namespace carom
