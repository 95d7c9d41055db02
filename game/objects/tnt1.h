#pragma once

#include "engine/assets/refs.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace carom {

// A crate that only the player's bullets set off: blows, falls and blasts leave it whole.
class TNT1 : public Component {
public:
    TemplateRef effectTNT;
    EntityHandle wire;
    // Whether `wire` is hidden when the crate goes off.
    bool isWire = false;

    void onContactBegin(const Contact& contact) override;
};

}  // namespace carom
