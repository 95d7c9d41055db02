#pragma once

#include "game/objects/crate_switch.h"

namespace carom {

// A switch a bullet presses to swap obBefore for obAfter (opening a way, say). It clicks through
// the sound manager.
class ControlTNT1 : public CrateSwitch {
public:
    void onContactBegin(const Contact& contact) override;
};

}  // namespace carom
