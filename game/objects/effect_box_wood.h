#pragma once

#include "engine/assets/refs.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace carom {

// A wooden box that a bullet breaks at once into "Effect/Fx_box" (hiding its wires when isWire),
// and a blast ("eTNT") breaks a tenth of a second later at Pos, leaving the wires as they are. The
// late break dies with the box if a bullet breaks it first.
class EffectBoxWood : public Component {
public:
    // Where a blast puts the debris; none: where the box is.
    EntityHandle Pos;
    // The breaking sound, through the sound manager.
    ClipRef breakSound;
    // Wires attached to the box.
    EntityHandle wires;
    // Whether a bullet break hides `wires`.
    bool isWire = false;

    void onContactBegin(const Contact& contact) override;

private:
    void breakByBullet();
    void breakByBlast();
};

}  // namespace carom
