#pragma once

namespace carom {

class Component;

// Removes `owner`'s entity `seconds` of game time from now (0: on the next tick). The wait belongs
// to `owner`: it is dropped if the entity is removed or deactivated first.
void removeAfter(Component& owner, float seconds);

}  // namespace carom
