#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace carom {

// A lift's deck, moved by the animation controller of `parentObj`. Whatever touches the deck rides
// along as its child (bullets excepted); whatever leaves it is put under `parentObj`. When the
// player reaches one of the deck's own trigger zones, the animation stops for good and the lift
// stays where it is.
class Elevator : public Component {
public:
    EntityHandle parentObj;

    // Contact begins: "tess", and the other entity becomes the deck's child, keeping its place.
    void onContactBegin(const Contact& contact) override;
    // Contact ends: "Thoat ra", and the other entity moves under parentObj, keeping its place.
    void onContactEnd(const Contact& contact) override;
    // The player in one of the deck's trigger zones: parentObj's animation controller is disabled.
    // (The player's own trigger lying on the deck is no reason to stop.)
    void onOverlapBegin(const Overlap& overlap) override;
};

}  // namespace carom
