#pragma once

#include "engine/assets/refs.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace carom {

// A crate that goes off when a bullet strikes it or when it lands on the ground, from any height.
class TNT2 : public Component {
public:
    TemplateRef effectTNT;
    EntityHandle wire;
    // Whether `wire` is hidden when the crate goes off.
    bool isWire = false;

    void onContactBegin(const Contact& contact) override;
};

}  // namespace carom
