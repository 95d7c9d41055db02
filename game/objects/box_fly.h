#pragma once

#include "engine/core/component.h"

namespace carom {

// A hinged box: the entity's origin is the hinge. A bullet's blow swings it open to 140 degrees
// over 0.2 s; once there, every tween of its transform stops and it stays open.
class BoxFly : public Component {
public:
    // Contact with a "bullet": the swing, the short way round from where it is.
    void onContactBegin(const Contact& contact) override;
};

}  // namespace carom
