#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace carom {

// An item that changes hands when shot: a bullet's blow makes it a child of `ob`, where it stands.
class ParentItem : public Component {
public:
    EntityHandle ob;

    // Contact with a "bullet": the item moves under ob, keeping its world placement.
    void onContactBegin(const Contact& contact) override;
};

}  // namespace carom
