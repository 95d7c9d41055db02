#pragma once

#include "engine/assets/refs.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace carom {

// A TNT crate that goes off when it falls more than 3 units onto a wall, when a crate, box or stone
// strikes it hard, when an enemy, the player or a bullet touches it, and when a blast reaches it.
// While the player holds a move button nothing sets it off.
class TNT : public Component {
public:
    TemplateRef effectTNT;
    // A rope the crate hangs from, hidden when it goes off; may be none.
    EntityHandle wire;
    // (0, the crate's starting height): taken when the crate is made and again on its first frame.
    Vec2 vPos;
    // (0, the height of the last wall contact point).
    Vec2 vCol;
    // The height of the last fall onto a wall.
    float dist = 0;

    // A level is built inside a tick, after its first-frame step, so the physics step can meet the
    // crate before its first frame: the height it was made at stands until then.
    void onCreated() override;
    // First frame: remembers the starting height.
    void onStart() override;
    // Tests the other side's tag in a fixed order; each test that passes sets the crate off.
    void onContactBegin(const Contact& contact) override;

private:
    void rememberStart();
    void setOff();
};

}  // namespace carom
