// The solver plays the real levels: its shots and plans are the game's own, and a plan it writes
// plays back the same.
#include "tools/solve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "engine/assets/assets.h"
#include "engine/assets/registry.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/input/replay.h"
#include "game/player/change_rotation.h"
#include "tests/engine/assets/temp_assets.h"
#include "tools/all_components.h"
#include "tools/check_levels.h"
#include "tools/level_run.h"

namespace carom {
namespace {

constexpr int kJobs = 4;

class Solve : public ::testing::Test {
protected:
    Solve() { registerAllComponents(registry); }

    // The aim of a recorded solution's first shot: from the shoulder at the press to the release.
    float recordedAim(int level) {
        std::optional<Replay> replay = Replay::load(CAROM_LEVEL_SOLUTIONS "/Level_" + std::to_string(level) + ".replay");
        EXPECT_TRUE(replay);
        if (!replay) return 0;
        const ReplayEvent& press = replay->events.front();
        Vec2 release;
        for (const ReplayEvent& e : replay->events)
            if (const auto* p = std::get_if<PointerEvent>(&e.event); p && p->action == PointerAction::Up) {
                release = p->position;
                break;
            }
        LevelRun run(assets, level);
        while (run.ticks() < static_cast<int>(press.tick)) run.tick();
        const Vec2 shoulder = dynamic_cast<ChangeRotation&>(*AimRig::instance).pivotR.get()->transform().position().xy();
        return std::atan2(release.y - shoulder.y, release.x - shoulder.x) * kRadToDeg;
    }

    SolveReport search(const SolveOptions& options) {
        std::ostringstream out, progress;
        std::optional<SolveReport> report = searchLevel(assets, options, out, progress);
        EXPECT_TRUE(report) << out.str();
        return report ? *report : SolveReport(options.level, {}, {}, {});
    }

    ComponentRegistry registry;
    Assets assets{Assets::defaultRoot(), registry};
    LogCapture quiet;
};

// Aims a degree either side of the recorded one, every quarter degree: the recorded one wins with
// three stars, and so do its neighbours.
TEST_F(Solve, FindsTheRecordedShotOfLevelOneAndItsNeighboursWin) {
    const float aim = recordedAim(1);
    SolveOptions o;
    o.level = 1;
    o.fromAngle = aim - 1;
    o.toAngle = aim + 1;
    o.steps = 9;
    o.weapon = "gun";
    o.jobs = kJobs;
    const SolveReport report = search(o);
    ASSERT_EQ(report.groups().size(), 1u) << "the gun, from the start, at once";
    EXPECT_EQ(report.winning(), 9);
    const auto middle = std::find_if(report.kills().begin(), report.kills().end(),
                                     [](const AimRange& r) { return r.from <= 4 && r.to >= 4; });
    ASSERT_NE(middle, report.kills().end());
    EXPECT_TRUE(middle->sample.won);
    EXPECT_EQ(middle->sample.stars, 3);
    EXPECT_EQ(middle->sample.killed, std::vector<std::string>{"Enemy1"});
    ASSERT_EQ(middle->sample.traces.size(), 1u);
    EXPECT_TRUE(middle->sample.traces[0].bounces.empty()) << "a straight shot";
}

// The plan the solver records is a solution file that check-levels replays to the same win.
TEST_F(Solve, AWrittenPlanPlaysBackToTheSameWin) {
    test::TempAssets dir;
    const std::filesystem::path file = dir.dir() / "Level_1.replay";
    const Plan plan{0, {{Weapon::Gun, recordedAim(1), earliestFire(0, Weapon::Gun)}}};
    std::ostringstream out;
    ASSERT_TRUE(writePlan(assets, 1, plan, file.string(), out)) << out.str();
    std::optional<LevelSolution> solution = readSolution(file, out);
    ASSERT_TRUE(solution) << out.str();
    EXPECT_EQ(solution->level, 1);
    EXPECT_TRUE(solution->won);
    EXPECT_EQ(solution->stars, 3);
    const LevelResult played = playSolution(Assets::defaultRoot(), registry, *solution);
    EXPECT_TRUE(played.won);
    EXPECT_EQ(played.stars, 3);
    EXPECT_LE(played.ticks, solution->maxTicks);
    EXPECT_NE(out.str().find("at tick " + std::to_string(played.ticks)), std::string::npos) << out.str();
}

// Level 4's enemy stands in a pit behind a wall: over a fan of straight aims around it, every
// shot that wins has bounced first.
TEST_F(Solve, FindsNoStraightWinOnTheRicochetLevel) {
    SolveOptions o;
    o.level = 4;
    o.steps = 120;
    o.jobs = kJobs;
    const SolveReport report = search(o);
    EXPECT_GT(report.winning(), 0) << "the level can be won";
    for (const AimRange& r : report.kills()) {
        if (!r.sample.won) continue;
        SCOPED_TRACE(std::to_string(report.angle(r.from)) + " to " + std::to_string(report.angle(r.to)));
        ASSERT_FALSE(r.sample.traces.empty());
        EXPECT_FALSE(r.sample.traces[0].bounces.empty()) << "a straight shot wins";
    }
}

TEST_F(Solve, AMissingLevelIsRefusedInWords) {
    SolveOptions o;
    o.level = 49;
    std::ostringstream out, progress;
    EXPECT_FALSE(searchLevel(assets, o, out, progress));
    EXPECT_EQ(out.str(), "level 49: Levels/Level_49 is missing or broken\n");
}

}  // namespace
}  // namespace carom
