#pragma once

#include "engine/core/component.h"

namespace carom {

// Something an item clears away: an item arriving in its trigger removes it.
class DestroyItem : public Component {
public:
    void onOverlapBegin(const Overlap& overlap) override;
};

}  // namespace carom
