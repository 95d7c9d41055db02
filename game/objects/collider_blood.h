#pragma once

#include "engine/core/component.h"

namespace carom {

// A spot that bleeds when shot through: each player's bullet passing its trigger leaves an
// "Effect/Blood" mark where the spot is, beside it under the same parent, so the mark moves with
// what the spot belongs to.
class ColliderBlood : public Component {
public:
    void onOverlapBegin(const Overlap& overlap) override;
};

}  // namespace carom
