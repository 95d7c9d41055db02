// Every level of the assets, played with the player doing nothing, is neither won nor lost by
// itself in ten seconds, unless its recorded solution says "# idle: loses" (or "wins") with a
// reason; and none is lost in its first three seconds, so a newcomer has time to read it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "engine/assets/assets.h"
#include "engine/assets/registry.h"
#include "engine/core/log.h"
#include "tools/all_components.h"
#include "tools/check_levels.h"
#include "tools/level_run.h"

namespace carom {
namespace {

constexpr int kIdleTicks = 600;
constexpr int kReadingTicks = 180;

// What each level's solution says an idle player meets, by level.
std::map<int, std::string> idleOutcomes() {
    std::map<int, std::string> outcomes;
    std::ostringstream ignored;
    for (const auto& entry : std::filesystem::directory_iterator(CAROM_LEVEL_SOLUTIONS))
        if (entry.path().extension() == ".replay")
            if (auto s = readSolution(entry.path(), ignored)) outcomes[s->level] = s->idle;
    return outcomes;
}

TEST(IdleLevels, NoLevelIsDecidedWhileThePlayerWaits) {
    ComponentRegistry registry;
    registerAllComponents(registry);
    Assets assets(Assets::defaultRoot(), registry);
    const std::map<int, std::string> meant = idleOutcomes();
    int levels = 0;
    LogCapture quiet;
    for (int level = 1; std::filesystem::exists(Assets::defaultRoot() / "Levels" / ("Level_" + std::to_string(level) + ".json")); ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ++levels;
        LevelRun run(assets, level);
        ASSERT_TRUE(run.ok());
        while (run.ticks() < kIdleTicks && !run.settled(1e9f)) run.tick();
        const int shown = run.ticks();
        while (run.ticks() < shown + kIdleTicks && !run.decided()) run.tick();
        const auto it = meant.find(level);
        const std::string idle = it == meant.end() ? "" : it->second;
        EXPECT_EQ(run.won(), idle == "wins") << "won at tick " << run.decidedAt() << " with no shot";
        EXPECT_EQ(run.lost(), idle == "loses") << "lost at tick " << run.decidedAt() << " with no shot";
        if (run.lost()) {
            EXPECT_GE(run.decidedAt() - shown, kReadingTicks) << "lost before the player could read it";
        }
    }
    EXPECT_GE(levels, 1) << "no level in " << Assets::defaultRoot();
}

}  // namespace
}  // namespace carom
