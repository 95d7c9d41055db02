#pragma once

namespace carom {

class ComponentRegistry;

// The zones a level sets out: the item trigger, kill zones, and the spots that bleed, or that a
// box or an item clears away.
void registerZones(ComponentRegistry& registry);

}  // namespace carom
