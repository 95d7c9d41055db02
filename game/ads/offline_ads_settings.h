#pragma once

#include "engine/ads/offline_ads_provider.h"

namespace carom {

class ProjectSettings;

// The desktop's offline provider as the "ads" section of the project settings configures it:
// "fillRate", the share of loads that get an ad (0 to 1), and "loadSeconds", how long a load takes
// (0 to 60). An absent key keeps its default quietly; a value that is not a number or lies out of
// range keeps the default too, with one log line naming the settings file and the key.
OfflineAdsConfig offlineAdsConfigFrom(const ProjectSettings& settings);

}  // namespace carom
