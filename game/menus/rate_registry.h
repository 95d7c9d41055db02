#pragma once

namespace carom {

class ComponentRegistry;

// Adds the rating prompt's components (RateController, RatePopup) to the registry.
void registerRatingComponents(ComponentRegistry& registry);

}  // namespace carom
