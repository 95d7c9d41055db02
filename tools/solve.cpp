#include "tools/solve.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <set>

#include "engine/assets/assets.h"
#include "engine/assets/template_builder.h"
#include "engine/audio/clip_library.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/store/store_path.h"
#include "game/flow/level_catalog.h"
#include "game/flow/level_player.h"
#include "game/player/change_rotation.h"
#include "tools/level_run.h"
#include "tools/level_try.h"
#include "tools/process_pool.h"
#include "tools/solve_report.h"

namespace carom {
namespace {

// A standing place is half a second's walk from the next one.
constexpr int kWalkStepTicks = 30;
// The second shot of a plan follows the first by at least half a second.
constexpr int kSecondShotGap = 30;
// Plans of two shots are made from at most this many windows of killing aims (the widest).
constexpr std::size_t kMostPairWindows = 40;

// The level's rules, read from its template without playing it.
struct LevelFacts {
    int sumEnemy = 0;
    int sumBullet = 0;
    int sumBulletBazooka = 0;
    bool grenade = false;
};

std::optional<LevelFacts> readFacts(Assets& assets, int level) {
    Assets* previous = Assets::current();
    Assets::setCurrent(&assets);
    std::optional<LevelFacts> facts;
    if (auto t = assets.load(LevelCatalog::pathOf(level))) {
        Scene scratch;
        std::vector<std::string> errors;
        const Entity* top = buildTemplate(scratch, *t, nullptr, false, errors).root;
        if (const LevelPlayer* rules = top ? top->getComponent<LevelPlayer>() : nullptr) {
            facts = LevelFacts{rules->sumEnemy, rules->sumBullet, rules->sumBulletBazooka, false};
            for (const ChangeRotation* rig : top->getComponentsInChildren<ChangeRotation>(true))
                facts->grenade = !rig->grenade.empty() && assets.exists(rig->grenade.path);
        }
    }
    Assets::setCurrent(previous);
    return facts;
}

std::vector<Weapon> weaponsToTry(const LevelFacts& facts, const std::string& asked) {
    std::vector<Weapon> all;
    if (facts.sumBullet > 0) all.push_back(Weapon::Gun);
    if (facts.sumBulletBazooka > 0) all.push_back(Weapon::Bazooka);
    if (facts.sumBullet > 0 && facts.grenade) all.push_back(Weapon::Grenade);
    if (asked == "all") return all;
    std::vector<Weapon> one;
    for (Weapon w : all)
        if (asked == weaponName(w)) one.push_back(w);
    return one;
}

// The walks before the shots: none, then left and right by half a second more each time.
std::vector<int> walksToTry(int positions) {
    std::vector<int> walks{0};
    for (int k = 1; static_cast<int>(walks.size()) < positions; ++k) {
        walks.push_back(-k * kWalkStepTicks);
        if (static_cast<int>(walks.size()) < positions) walks.push_back(k * kWalkStepTicks);
    }
    return walks;
}

// Prints "level N: D of T <what> tried" at every tenth of a long run.
class Progress {
public:
    Progress(std::ostream& out, int level, int total, const char* what)
        : out_(out), level_(level), total_(total), what_(what) {}
    void operator()(int done) {
        const int tenth = total_ > 0 ? done * 10 / total_ : 10;
        if (total_ < 200 || tenth <= shown_) return;
        shown_ = tenth;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        char text[160];
        std::snprintf(text, sizeof text, "level %d: %d of %d %s tried (%.1f s)\n", level_, done, total_, what_,
                      seconds);
        out_ << text << std::flush;
    }

private:
    std::ostream& out_;
    int level_, total_;
    const char* what_;
    int shown_ = 0;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

std::vector<TryResult> playAll(Assets& assets, int level,
                               const std::vector<Plan>& plans, int jobs, Progress progress) {
    const auto work = [&](int i) {
        // The tries' own lines would bury the log; the report says what they did.
        Log::closeFile();
        return playPlan(assets, level, plans[static_cast<std::size_t>(i)]).toText();
    };
    std::vector<TryResult> results;
    for (const std::string& line : runInProcesses(static_cast<int>(plans.size()), jobs, work, progress))
        results.push_back(TryResult::fromText(line).value_or(TryResult{}));
    return results;
}

// The aims of each standing place, weapon, wait and (for the grenade) reach; a walk that leaves the
// player where another one did, or dead, is dropped.
std::vector<AimGroup> aimGroups(Assets& assets, const SolveOptions& o, const std::vector<Weapon>& weapons, int jobs) {
    const std::vector<int> walks = walksToTry(o.positions);
    std::vector<Plan> probes;
    for (int walk : walks) probes.push_back({walk, {}});
    const auto stand = [&](int i) {
        Log::closeFile();
        LevelRun run(assets, o.level);
        PlanDriver driver(probes[static_cast<std::size_t>(i)]);
        while (run.ticks() < earliestFire(walks[static_cast<std::size_t>(i)], Weapon::Gun) && run.ok()) {
            driver.beforeTick(run);
            run.tick();
        }
        const auto* rig = dynamic_cast<const ChangeRotation*>(AimRig::instance);
        const Entity* man = rig ? rig->human.get() : nullptr;
        if (!man || run.decided()) return std::string("-");
        return std::to_string(man->transform().position().x);
    };
    std::vector<std::string> standing = runInProcesses(static_cast<int>(walks.size()), jobs, stand, nullptr);
    std::vector<AimGroup> groups;
    std::vector<float> places;
    for (std::size_t i = 0; i < walks.size(); ++i) {
        if (standing[i].empty() || standing[i] == "-") continue;
        const float x = std::stof(standing[i]);
        if (std::any_of(places.begin(), places.end(), [x](float p) { return std::fabs(p - x) < 0.2f; })) continue;
        places.push_back(x);
        for (Weapon w : weapons)
            for (float wait : o.waits)
                for (float reach : w == Weapon::Grenade ? o.reaches : std::vector<float>{kAimReach}) {
                    const int fireAt = earliestFire(walks[i], w) + static_cast<int>(std::lround(wait * 60));
                    groups.push_back({walks[i], w, fireAt, x, reach});
                }
    }
    return groups;
}

// The aims: the full turn in equal steps, or an arc with both ends.
std::vector<float> aimAngles(const SolveOptions& o) {
    std::vector<float> angles;
    const float arc = o.toAngle - o.fromAngle;
    const bool turn = std::fabs(std::fabs(arc) - 360.0f) < 1e-3f;
    const float step = o.steps <= 1 ? 0 : arc / static_cast<float>(turn ? o.steps : o.steps - 1);
    for (int i = 0; i < o.steps; ++i) angles.push_back(o.fromAngle + step * static_cast<float>(i));
    return angles;
}

// A window of neighbouring aims that kill the same enemies, however the bullets go there: its
// widest range stands for it.
struct KillWindow {
    const AimRange* best = nullptr;
    int count = 0;
    std::set<std::string> killed;
};

std::vector<KillWindow> killWindows(const std::vector<AimRange>& kills) {
    std::vector<KillWindow> windows;
    const AimRange* last = nullptr;
    for (const AimRange& r : kills) {
        const std::set<std::string> killed(r.sample.killed.begin(), r.sample.killed.end());
        if (last && last->group == r.group && last->to + 1 == r.from && windows.back().killed == killed) {
            KillWindow& w = windows.back();
            w.count += r.count();
            if (r.count() > w.best->count()) w.best = &r;
        } else {
            windows.push_back({&r, r.count(), killed});
        }
        last = &r;
    }
    std::stable_sort(windows.begin(), windows.end(), [](const auto& a, const auto& b) { return a.count > b.count; });
    if (windows.size() > kMostPairWindows) windows.resize(kMostPairWindows);
    return windows;
}

// Two shots from the same place, each killing an enemy the other does not, in either order; the
// first does not win alone.
std::vector<Plan> pairsOf(const std::vector<AimRange>& kills, const std::vector<AimGroup>& groups,
                          const std::vector<float>& angles) {
    const std::vector<KillWindow> windows = killWindows(kills);
    std::vector<Plan> plans;
    for (const KillWindow& a : windows)
        for (const KillWindow& b : windows) {
            const AimGroup& ga = groups[a.best->group];
            const AimGroup& gb = groups[b.best->group];
            if (&a == &b || ga.walkTicks != gb.walkTicks || a.best->sample.won) continue;
            if (std::includes(a.killed.begin(), a.killed.end(), b.killed.begin(), b.killed.end())) continue;
            const Shot one{ga.weapon, angles[static_cast<std::size_t>(a.best->middle())], ga.fireAt, ga.reach};
            const Shot two{gb.weapon, angles[static_cast<std::size_t>(b.best->middle())],
                           std::max(gb.fireAt, ga.fireAt + kSecondShotGap), gb.reach};
            plans.push_back({ga.walkTicks, {one, two}});
        }
    return plans;
}

// Reads every template and sound here, once, so that the processes forked to try the aims start
// with them instead of each reading and making them again: the sounds come from the game's own
// cache of made sounds when it has them. The templates are held, so that the level's start, which
// lets go of the templates nothing holds, keeps them. Nothing here opens a sound device.
std::vector<std::shared_ptr<const Template>> warmUp(Assets& assets, int level) {
    Assets* previous = Assets::current();
    Assets::setCurrent(&assets);
    std::vector<std::shared_ptr<const Template>> held;
    for (const std::string& path : assets.templatePaths())
        if (path.rfind("Levels/", 0) != 0 || path == LevelCatalog::pathOf(level))
            held.push_back(assets.load(path));
    ClipLibrary::shared().useCache(defaultCacheFolder());
    for (const std::string& path : ClipLibrary::definitionPaths(assets.root())) ClipLibrary::shared().get(path);
    Assets::setCurrent(previous);
    return held;
}

}  // namespace

std::optional<SolveReport> searchLevel(Assets& assets, const SolveOptions& o, std::ostream& out,
                                       std::ostream& progress) {
    const std::optional<LevelFacts> facts = readFacts(assets, o.level);
    if (!facts) {
        out << "level " << o.level << ": " << LevelCatalog::pathOf(o.level) << " is missing or broken\n";
        return std::nullopt;
    }
    const int jobs = o.jobs > 0 ? o.jobs : coreCount();
    const auto held = warmUp(assets, o.level);
    const std::vector<float> angles = aimAngles(o);
    const std::vector<AimGroup> groups = aimGroups(assets, o, weaponsToTry(*facts, o.weapon), jobs);
    std::vector<Plan> plans;
    for (const AimGroup& g : groups)
        for (float angle : angles) plans.push_back({g.walkTicks, {{g.weapon, angle, g.fireAt, g.reach}}});
    const std::vector<TryResult> singles =
        playAll(assets, o.level, plans, jobs, Progress(progress, o.level, static_cast<int>(plans.size()), "aims"));
    SolveReport report(o.level, angles, groups, singles);
    if (facts->sumEnemy >= 2) {
        const std::vector<Plan> pairs = pairsOf(report.kills(), groups, angles);
        report.addPairs(pairs, playAll(assets, o.level, pairs, jobs,
                                       Progress(progress, o.level, static_cast<int>(pairs.size()), "two-shot plans")));
    }
    return report;
}

int solveLevel(const std::filesystem::path& root, const ComponentRegistry& registry, const SolveOptions& o,
               std::ostream& out, std::ostream& progress) {
    // One loader for every run: each process reads the templates and makes the sounds once.
    Assets assets(root, registry);
    if (!o.levels.empty()) assets.mount("Levels", o.levels);
    const std::optional<SolveReport> report = searchLevel(assets, o, out, progress);
    if (!report) return 1;
    report->print(out);
    if (o.write.empty()) return 0;
    const std::optional<Plan> best = report->bestPlan();
    if (!best) {
        out << "level " << o.level << ": no winning plan to write to " << o.write << "\n";
        return 1;
    }
    return writePlan(assets, o.level, *best, o.write, out) ? 0 : 1;
}

}  // namespace carom
