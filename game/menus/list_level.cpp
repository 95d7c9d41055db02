#include "game/menus/list_level.h"

namespace carom {

void ListLevel::onCreated() { instance = this; }

void ListLevel::onRemoved() {
    if (instance == this) instance = nullptr;
}

void ListLevel::OnOpen(bool /*scrollToFirst*/, bool /*firstOpen*/) {}

}  // namespace carom
