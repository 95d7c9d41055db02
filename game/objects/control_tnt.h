#pragma once

#include "game/objects/crate_switch.h"

namespace carom {

// A switch a bullet presses: it sets off the remote crate `TNT` (isTNT) or swaps obBefore for
// obAfter. It clicks through the sound manager.
class ControlTNT : public CrateSwitch {
public:
    bool isTNT = false;
    EntityHandle TNT;
    TemplateRef effectTNT;
    // The crate's rope, hidden when it goes off; may be none.
    EntityHandle wire;

    void onContactBegin(const Contact& contact) override;
};

}  // namespace carom
