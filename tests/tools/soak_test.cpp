/*
 * Plays the real game with random input and checks what the soak report says about it: no stuck
 * state in a minute of play, equal games for equal seeds, and refusal of asset folders that cannot
 * be played. The first two tests go through one helper that runs on the default assets; the third
 * calls runSoak itself, because it needs a root of its own.
 */
#include "tools/soak.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/assets/assets.h"
#include "engine/assets/registry.h"
#include "tests/engine/assets/temp_assets.h"
#include "tools/all_components.h"

namespace carom {
namespace {

// Builds a new registry on each call, so two runs compared with each other share none of it.
std::optional<SoakReport> soak(SoakOptions options, std::ostringstream& out) {
    ComponentRegistry registry;
    registerAllComponents(registry);
    return runSoak(Assets::defaultRoot(), registry, options, out);
}

struct SoakCase {
    std::uint32_t seed;
    SoakAds ads;
};

TEST(Soak, AGameMinuteOfRandomPlayGetsNowhereStuck) {
    for (const SoakCase& c : {SoakCase{1, SoakAds::On}, SoakCase{2, SoakAds::Off}}) {
        std::ostringstream out;
        // The second option is the length in game minutes: 1.0 comes out as the 3600 ticks checked
        // below, 60 to a second.
        const std::optional<SoakReport> report = soak({c.seed, 1.0, c.ads}, out);
        ASSERT_TRUE(report) << out.str();
        EXPECT_EQ(report->ticks, 3600u);
        EXPECT_TRUE(report->stuck.empty()) << "seed " << c.seed << ":\n" << out.str();
        EXPECT_GT(report->levelsPlayed, 0);
        EXPECT_GT(report->actions.presses(), 0);
        // Ads on: every session has them, and the player met some; ads off: none at all.
        EXPECT_EQ(report->sessionsWithAds, c.ads == SoakAds::On ? report->actions.sessions : 0);
        EXPECT_EQ(report->adsShown > 0, c.ads == SoakAds::On);
    }
}

TEST(Soak, TheSameSeedPlaysTheSameGame) {
    std::ostringstream first, second;
    const std::optional<SoakReport> a = soak({7, 0.3, SoakAds::Switching}, first);
    const std::optional<SoakReport> b = soak({7, 0.3, SoakAds::Switching}, second);
    // Both reports are dereferenced from here on, so the test has to stop when either is absent.
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->levelsPlayed, b->levelsPlayed);
    EXPECT_EQ(a->levels, b->levels);
    EXPECT_EQ(a->popupsShown, b->popupsShown);
    EXPECT_EQ(a->adsShown, b->adsShown);
    EXPECT_EQ(a->actions.presses(), b->actions.presses());
    EXPECT_EQ(a->actions.pauses, b->actions.pauses);
    EXPECT_EQ(a->actions.sessions, b->actions.sessions);
    // The written text must match too, which catches a difference that none of the counters shows.
    EXPECT_EQ(first.str(), second.str());
}

TEST(Soak, AnAssetFolderItCannotPlayIsRefusedWithALine) {
    struct Case {
        const char* level;
        const char* line;
    };
    // The first case has settings but no level; the second gets past that check with a bare level
    // and fails later, when the screen is built.
    for (const Case& c : {Case{nullptr, "soak: no level templates under"},
                          Case{"Levels/Level_1.json", "soak: the game screen could not be built"}}) {
        test::TempAssets dir;
        dir.write("settings.json", "{}");
        if (c.level) dir.write(c.level, R"({"name": "Level_1"})");
        ComponentRegistry registry;
        registerAllComponents(registry);
        std::ostringstream out;
        EXPECT_FALSE(runSoak(dir.dir(), registry, {}, out));
        EXPECT_NE(out.str().find(c.line), std::string::npos) << out.str();
    }
}

}  // namespace
}  // namespace carom
