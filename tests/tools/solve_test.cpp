// The solver plays the real levels: its shots and plans are the game's own, and a plan it writes
// plays back the same.
#include "tools/solve.h"

#include <gtest/gtest.h>

#include <algorithm>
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

    // The aim of a recorded solution's first shot (in `solutions`, a folder under tests/levels):
    // from the shoulder at the press to the release.
    float recordedAim(int level, const std::string& solutions = "") {
        std::optional<Replay> replay = Replay::load(CAROM_LEVEL_SOLUTIONS + solutions + "/Level_" +
                                                    std::to_string(level) + ".replay");
        EXPECT_TRUE(replay);
        if (!replay) return 0;
        // An aim is pressed and released at world points; a weapon's button is tapped at a screen point.
        const auto aimAt = [&](PointerAction action) {
            return std::find_if(replay->events.begin(), replay->events.end(), [action](const ReplayEvent& e) {
                const auto* p = std::get_if<PointerEvent>(&e.event);
                return e.world && p && p->action == action;
            });
        };
        const auto press = aimAt(PointerAction::Down);
        const auto up = aimAt(PointerAction::Up);
        EXPECT_TRUE(press != replay->events.end() && up != replay->events.end());
        if (press == replay->events.end() || up == replay->events.end()) return 0;
        const Vec2 release = std::get<PointerEvent>(up->event).position;
        LevelRun run(assets, level);
        while (run.ticks() < static_cast<int>(press->tick)) run.tick();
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

struct WrittenCase {
    const char* name;
    // The folder under tests/levels of the level and its recorded solution ("" for the game's own).
    const char* levels;
    Weapon weapon;
    float reach;
    int waitTicks;
    // What the plan's words say of it.
    const char* words;
};

class WrittenPlan : public Solve, public ::testing::WithParamInterface<WrittenCase> {};

// The plan the solver records is a solution file that check-levels replays to the same win: the
// gun's shot on level 1, and the grenade level's throw, let go far from the muzzle half a second
// late.
TEST_P(WrittenPlan, PlaysBackToTheSameWin) {
    const WrittenCase c = GetParam();
    const std::string levels = *c.levels ? CAROM_LEVEL_SOLUTIONS + std::string(c.levels) : "";
    if (!levels.empty()) assets.mount("Levels", levels);
    test::TempAssets dir;
    const std::filesystem::path file = dir.dir() / "Level_1.replay";
    const Plan plan{0, {{c.weapon, recordedAim(1, c.levels), earliestFire(0, c.weapon) + c.waitTicks, c.reach}}};
    std::ostringstream out;
    ASSERT_TRUE(writePlan(assets, 1, plan, file.string(), out)) << out.str();
    EXPECT_NE(out.str().find(c.words), std::string::npos) << out.str();
    std::optional<LevelSolution> solution = readSolution(file, out);
    ASSERT_TRUE(solution) << out.str();
    EXPECT_EQ(solution->level, 1);
    EXPECT_TRUE(solution->won);
    EXPECT_EQ(solution->stars, 3);
    const LevelResult played = playSolution(Assets::defaultRoot(), registry, *solution, levels);
    EXPECT_TRUE(played.won);
    EXPECT_EQ(played.stars, 3);
    EXPECT_LE(played.ticks, solution->maxTicks);
    EXPECT_NE(out.str().find("at tick " + std::to_string(played.ticks)), std::string::npos) << out.str();
}

INSTANTIATE_TEST_SUITE_P(
    Plans, WrittenPlan,
    ::testing::Values(WrittenCase{"GunShot", "", Weapon::Gun, kAimReach, 0, "gun at"},
                      WrittenCase{"GrenadeThrow", "/grenade", Weapon::Grenade, 3.0f, 30,
                                  "let go 3.0 from the shoulder (released at tick 120, after a wait of 0.5 s)"}),
    [](const ::testing::TestParamInfo<WrittenCase>& p) { return std::string(p.param.name); });

// The grenade level's wall stops every straight shot; its recorded throw goes over the wall. Around
// that aim a grenade let go far from the muzzle wins every time, and half a second later when
// thrown half a second later; let go near the muzzle it is dropped at the player's feet and wins
// nothing. The report counts the throws and says where the grenade went off: by the enemy.
TEST_F(Solve, TriesEveryThrowAtEachReachAndWait) {
    assets.mount("Levels", CAROM_LEVEL_SOLUTIONS "/grenade");
    const float aim = recordedAim(1, "/grenade");
    SolveOptions o;
    o.level = 1;
    o.weapon = "grenade";
    o.fromAngle = aim - 2;
    o.toAngle = aim + 2;
    o.steps = 5;
    o.waits = {0, 0.5f};
    o.reaches = {1.5f, 3.0f};
    o.jobs = kJobs;
    const SolveReport report = search(o);
    struct Expected {
        float reach;
        int fireAt;
        int winning;
    };
    const int first = earliestFire(0, Weapon::Grenade);
    const std::vector<Expected> expected{
        {1.5f, first, 0}, {3.0f, first, 5}, {1.5f, first + 30, 0}, {3.0f, first + 30, 5}};
    ASSERT_EQ(report.groups().size(), expected.size());
    std::vector<int> wonAt;
    for (std::size_t g = 0; g < expected.size(); ++g) {
        SCOPED_TRACE("group " + std::to_string(g));
        EXPECT_EQ(report.groups()[g].weapon, Weapon::Grenade);
        EXPECT_EQ(report.groups()[g].reach, expected[g].reach);
        EXPECT_EQ(report.groups()[g].fireAt, expected[g].fireAt);
        EXPECT_EQ(report.groups()[g].winning, expected[g].winning);
        for (const AimRange& r : report.kills())
            if (r.group == g && r.sample.won) {
                wonAt.push_back(r.sample.decidedAt);
                ASSERT_EQ(r.sample.traces.size(), 1u);
                EXPECT_LT(distance(r.sample.traces[0].end, Vec2{0.45f, -3.58f}), 1.5f) << "the enemy's spot";
            }
    }
    EXPECT_EQ(report.winningThrows(), 10);
    ASSERT_EQ(wonAt.size(), 2u);
    EXPECT_NEAR(wonAt[1] - wonAt[0], 30, 2) << "the later throw wins later";
}

// Level 4's enemy stands in a pit behind a wall: over a fan of straight aims around it, every
// shot that wins has bounced first.
TEST_F(Solve, FindsNoStraightWinOnTheRicochetLevel) {
    SolveOptions o;
    o.level = 4;
    o.weapon = "gun";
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
    o.level = 51;
    std::ostringstream out, progress;
    EXPECT_FALSE(searchLevel(assets, o, out, progress));
    EXPECT_EQ(out.str(), "level 51: Levels/Level_51 is missing or broken\n");
}

}  // namespace
}  // namespace carom
