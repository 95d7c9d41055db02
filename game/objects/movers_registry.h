#pragma once

namespace carom {

class ComponentRegistry;

// Registers the props that move or carry things (moving, rotating and hinged boxes, wires, lifts,
// pressure buttons, items that change hands) with their editor fields.
void registerMovers(ComponentRegistry& registry);

}  // namespace carom
