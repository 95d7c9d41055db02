#pragma once

#include "engine/assets/refs.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace carom {

// A breakable box: a bullet, a crate, another box or any "other" thing striking it breaks it, and
// so does landing on the ground after a fall of MaxHeight or more below where it stood on its first
// frame. It breaks into "Effect/effectBox".
class Box : public Component {
public:
    // Where the box stood on its first frame.
    Vec2 v;
    // The last fall measured at a landing on the ground.
    float dist = 0;
    // The fall at or beyond which a landing breaks the box.
    float MaxHeight = 2;
    // Played through the sound manager when the box breaks; none: silent.
    ClipRef breakSound;

    void onStart() override;
    // Tests the other entity's tag: "bullet"; "tnt", "box" or "other"; "bg" with the fall.
    void onContactBegin(const Contact& contact) override;

private:
    void breakBox();
};

}  // namespace carom
