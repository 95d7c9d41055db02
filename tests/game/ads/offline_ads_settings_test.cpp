/*
 * Checks how the offline ads provider's fill rate and load time are read from the "ads" section of
 * the settings. Each table case is spliced into a small JSON text and parsed, and the resulting
 * settings are turned into a config while the log is captured. Values in range pass through
 * silently; a bad value is replaced by its fallback and costs one log line. A last test runs the
 * same path on the settings file under the default asset root.
 */
#include "game/ads/offline_ads_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_root.h"
#include "engine/assets/assets.h"
#include "engine/assets/project_settings.h"
#include "engine/core/log.h"

namespace carom {
namespace {

// The "ads" section with extra entries, and what the provider gets from it.
struct SettingsCase {
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters, digits and underscores.
    const char* name;
    // Goes straight after the bannerId entry, so any text here has to open with a comma.
    const char* entries;
    float fillRate;
    // Counted at 60 ticks a second: 2 seconds become 120, the fallback of 0.5 becomes 30.
    int loadTicks;
    std::vector<std::string> lines;
};

// GoogleTest finds this by the argument's namespace and uses it to show a case in failure
// messages; without it the struct would be printed as raw bytes.
void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }

class OfflineAdsSettings : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(OfflineAdsSettings, ReadsTheFillRateAndLoadTimeOrFallsBackWithOneLineEach) {
    const SettingsCase& c = GetParam();
    std::vector<std::string> errors;
    ProjectSettings settings =
        ProjectSettings::parse(std::string(R"({"ads": {"bannerId": "b")") + c.entries + "}}", errors);
    // Parsing accepts even out-of-range values; judging them is left to the config step below. The
    // message after << is evaluated on failure alone, so front() is not called on an empty list.
    ASSERT_TRUE(errors.empty()) << errors.front();
    LogCapture log;
    OfflineAdsConfig config = offlineAdsConfigFrom(settings);
    EXPECT_FLOAT_EQ(config.fillRate, c.fillRate);
    EXPECT_EQ(config.loadTicks, c.loadTicks);
    EXPECT_EQ(log.lines(), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    OfflineAdsSettings, OfflineAdsSettings,
    ::testing::Values(
        SettingsCase{"given", R"(, "fillRate": 0.25, "loadSeconds": 2)", 0.25f, 120, {}},
        SettingsCase{"absent", "", 1, 30, {}},
        SettingsCase{"at_the_limits", R"(, "fillRate": 0, "loadSeconds": 0)", 0, 0, {}},
        SettingsCase{
            "fill_rate_above_one",
            R"(, "fillRate": 1.5)",
            1,
            30,
            {"settings.json: \"ads\": \"fillRate\": expected a number from 0 to 1, got 1.5; using 1"}},
        SettingsCase{
            "fill_rate_below_zero",
            R"(, "fillRate": -0.1)",
            1,
            30,
            {"settings.json: \"ads\": \"fillRate\": expected a number from 0 to 1, got -0.1; using 1"}},
        SettingsCase{
            "fill_rate_as_text",
            R"(, "fillRate": "half")",
            1,
            30,
            {"settings.json: \"ads\": \"fillRate\": expected a number from 0 to 1, got \"half\"; using 1"}},
        SettingsCase{
            "fill_rate_as_switch",
            R"(, "fillRate": true)",
            1,
            30,
            {"settings.json: \"ads\": \"fillRate\": expected a number from 0 to 1, got true; using 1"}},
        SettingsCase{
            "both_bad",
            R"(, "fillRate": 7, "loadSeconds": -2)",
            1,
            30,
            {"settings.json: \"ads\": \"fillRate\": expected a number from 0 to 1, got 7; using 1",
             "settings.json: \"ads\": \"loadSeconds\": expected a number from 0 to 60, got -2; using 0.5"}},
        SettingsCase{"load_too_long",
                     R"(, "fillRate": 0.5, "loadSeconds": 3600)",
                     0.5f,
                     30,
                     {"settings.json: \"ads\": \"loadSeconds\": expected a number from 0 to 60, got 3600; "
                      "using 0.5"}}),
    [](const ::testing::TestParamInfo<SettingsCase>& p) { return std::string(p.param.name); });

// The expected values equal the fallbacks, so the numbers alone could not tell a good entry from a
// rejected one; the empty log does.
TEST(OfflineAdsSettingsOfTheGame, FillEveryLoadAfterHalfASecondWithoutComplaint) {
    std::vector<std::string> errors;
    ProjectSettings settings = ProjectSettings::load(AssetRoot(Assets::defaultRoot()), errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    LogCapture log;
    OfflineAdsConfig config = offlineAdsConfigFrom(settings);
    EXPECT_FLOAT_EQ(config.fillRate, 1);
    EXPECT_EQ(config.loadTicks, 30);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

}  // namespace
}  // namespace carom
