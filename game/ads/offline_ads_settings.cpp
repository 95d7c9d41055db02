/*
 * Reads two numbers from the "ads" section and turns them into the provider's configuration. Each
 * passes through readNumber, which checks type and range, so a bad entry costs a log line and
 * never stops the game.
 */
#include "game/ads/offline_ads_settings.h"

#include <cmath>
#include <sstream>
#include <string>

#include "engine/assets/asset_root.h"
#include "engine/assets/json_text.h"
#include "engine/assets/project_settings.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace carom {

namespace {

constexpr double kLongestLoadSeconds = 60;

// A number as the settings file would write it: 1, 0.5, -0.1.
std::string numberText(double number) {
    std::ostringstream out;
    out << number;
    return out.str();
}

std::string valueText(const SettingValue& value) {
    // Text is quoted, so the log tells the string "0.5" from the number 0.5.
    if (const std::string* text = std::get_if<std::string>(&value)) return quote(*text);
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    return numberText(std::get<double>(value));
}

// The number under `key` if it lies from `low` to `high`; `fallback` otherwise.
double readNumber(const ProjectSettings& settings, const char* key, double low, double high,
                  double fallback) {
    const SettingValue* value = settings.entry("ads", key);
    if (!value) return fallback;
    const double* number = std::get_if<double>(value);
    // Both ends are accepted. A value that is not a number fails the comparisons and takes the
    // fallback.
    if (number && *number >= low && *number <= high) return *number;
    Log::error(AssetRoot::fileName(ProjectSettings::kFile) + ": \"ads\": " + quote(key) +
               ": expected a number from " + numberText(low) + " to " + numberText(high) + ", got " +
               valueText(*value) + "; using " + numberText(fallback));
    return fallback;
}

}  // namespace

OfflineAdsConfig offlineAdsConfigFrom(const ProjectSettings& settings) {
    OfflineAdsConfig config;
    config.fillRate = static_cast<float>(readNumber(settings, "fillRate", 0, 1, config.fillRate));
    // The default is held in ticks, so it is converted to seconds here to serve as the fallback.
    const double seconds =
        readNumber(settings, "loadSeconds", 0, kLongestLoadSeconds, config.loadTicks * double{Time::kTick});
    // Rounds to the nearest tick, because the division can land just below a whole number: at 60
    // ticks a second, 0.5 s gives 30.
    config.loadTicks = static_cast<int>(std::lround(seconds / Time::kTick));
    return config;
}

}  // namespace carom
