#pragma once

#include "engine/core/component.h"

namespace carom {

// A marker the shells' scenes carry; it does nothing.
class Eagle : public Component {};

}  // namespace carom
