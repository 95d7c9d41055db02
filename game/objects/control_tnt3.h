#pragma once

#include "game/objects/crate_switch.h"

namespace carom {

// A switch an enemy walks into: it swaps obBefore for obAfter and clicks through the music manager.
class ControlTNT3 : public CrateSwitch {
public:
    void onContactBegin(const Contact& contact) override;
};

}  // namespace carom
