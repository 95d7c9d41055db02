#pragma once

#include "engine/core/component.h"

namespace carom {

// Something a box clears away: a box arriving in its trigger removes it (a paper screen, a
// marker on the ground that a falling box sweeps off).
class ColliderBox : public Component {
public:
    void onOverlapBegin(const Overlap& overlap) override;
};

}  // namespace carom
