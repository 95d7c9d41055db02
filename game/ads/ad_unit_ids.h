#pragma once

#include <string>

namespace carom {

class ProjectSettings;

// The ad unit identifiers the bridge loads with, from the "ads" section of the project settings.
struct AdUnitIds {
    std::string banner;
    std::string interstitial;
    std::string rewarded;

    // Reads "bannerId", "interstitialId" and "rewardedId"; logs one line naming the settings file
    // and the key for each that is missing or empty (that format then fails to load).
    static AdUnitIds fromSettings(const ProjectSettings& settings);
};

}  // namespace carom
