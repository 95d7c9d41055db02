#pragma once

#include "game/objects/crate_switch.h"

namespace carom {

// A switch that a bullet or a blast circle presses: it sets off the remote crate `TNT` (isTNT,
// leaving any rope as it is) or swaps obBefore for obAfter. It clicks through the music manager.
class ControlTNT2 : public CrateSwitch {
public:
    bool isTNT = false;
    EntityHandle TNT;
    TemplateRef effectTNT;

    void onContactBegin(const Contact& contact) override;
};

}  // namespace carom
