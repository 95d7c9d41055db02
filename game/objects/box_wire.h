#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace carom {

// Something hung on a wire: a bullet that strikes it snaps the wire, which is switched off with
// the joint it carries, so that what hung from it falls.
class BoxWire : public Component {
public:
    EntityHandle wire;

    // Contact with a "bullet": the wire's entity is deactivated.
    void onContactBegin(const Contact& contact) override;
};

}  // namespace carom
