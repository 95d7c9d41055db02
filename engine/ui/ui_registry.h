#pragma once

namespace carom {

class ComponentRegistry;

// Registers every interface component for templates: canvases, widgets, scroll views and lists.
void registerUiComponents(ComponentRegistry& registry);

}  // namespace carom
