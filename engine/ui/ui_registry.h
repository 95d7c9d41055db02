#pragma once

namespace carom {

class ComponentRegistry;

// Registers every interface component for templates: canvases, widgets, scroll views, lists,
// and the two demo helpers.
void registerUiComponents(ComponentRegistry& registry);

}  // namespace carom
