#pragma once

namespace carom {

class ComponentRegistry;

// Registers the breakable props (boxes, bricks, wooden boxes) and the impact-sound props with their
// editor fields.
void registerBreakables(ComponentRegistry& registry);

}  // namespace carom
