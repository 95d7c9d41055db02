/*
 * Reads three ad unit identifiers from the project settings, logging each gap separately so that
 * one run reports them all.
 */
#include "game/ads/ad_unit_ids.h"

#include "engine/assets/asset_root.h"
#include "engine/assets/project_settings.h"
#include "engine/core/log.h"

namespace carom {

namespace {

std::string readId(const ProjectSettings& settings, const char* key) {
    std::string id = settings.value("ads", key);
    if (id.empty())
        Log::error(AssetRoot::fileName(ProjectSettings::kFile) + ": \"ads\" has no ad unit identifier \"" +
                   key + "\"");
    return id;
}

}  // namespace

AdUnitIds AdUnitIds::fromSettings(const ProjectSettings& settings) {
    // Braces evaluate from left to right, so the log follows this order, which must match the
    // order of the struct's members.
    return AdUnitIds{readId(settings, "bannerId"), readId(settings, "interstitialId"),
                     readId(settings, "rewardedId")};
}

}  // namespace carom
