/*
 * Runs the random player against the headless game for a set number of ticks and reports the
 * states it got stuck in. SoakRun owns the current scene, its probe and its watcher, and replaces
 * all three whenever a session begins; the player, the report and the recent log lines last for
 * the whole run. Each tick feeds the player's input in, advances the scene, collects the log, then
 * reads the screen once for both the statistics and the watcher. A finding ends the session, not
 * the run; only a scene that cannot be built ends the run early.
 */
#include "tools/soak.h"

#include <chrono>
#include <cmath>
#include <deque>
#include <iomanip>
#include <memory>
#include <ostream>
#include <variant>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "tools/screen_probe.h"
#include "tools/soak_session.h"

namespace carom {
namespace {

constexpr std::size_t kRecentLogLines = 4;
constexpr double kTicksPerMinute = 60.0 / static_cast<double>(Time::kTick);

const char* adsName(SoakAds ads) {
    switch (ads) {
        case SoakAds::On:
            return "on";
        case SoakAds::Off:
            return "off";
        case SoakAds::Switching:
            break;
    }
    return "switching";
}

// A press takes effect a tenth of a second later, a fade half a second: what led to a stuck state
// may have begun that long before it.
std::uint64_t leadUpTo(std::uint64_t tick) {
    constexpr std::uint64_t kLead = 30;
    // Ticks are unsigned, so the subtraction must not pass zero: tick 100 gives 70, while tick 20
    // gives 0 instead of wrapping to a huge number.
    return tick > kLead ? tick - kLead : 0;
}

// A change on screen around which the game runs its own delays: where stuck states hide.
bool changed(const ScreenState& was, const ScreenState& now) {
    return was.decided != now.decided || was.popup != now.popup || was.ad != now.ad || was.menu != now.menu ||
           was.settings != now.settings || was.level != now.level;
}

// One soak: the random player on a game screen, the watcher behind it, a fresh screen for every
// session.
class SoakRun {
public:
    SoakRun(SoakWorld& world, const SoakOptions& options, std::ostream& out)
        : world_(world), options_(options), out_(out), player_(options.seed, world.levels(), options.ads) {}

    bool run() {
        // Rounded rather than truncated, so that a product a hair below a whole number does not
        // cost a tick.
        const auto total = static_cast<std::uint64_t>(std::llround(options_.minutes * kTicksPerMinute));
        if (!begin(player_.firstSession(1))) return false;
        while (report.ticks < total) {
            // Actions are told by the tick their first input goes into.
            for (const PlayerStep& step : player_.next(*scene_, report.ticks + 1))
                std::visit([this](const auto& s) { apply(s); }, step);
            // A restart is only noted while the steps are applied and carried out here, because
            // begin() destroys the scene that the remaining steps of this tick still go into. The
            // new scene then takes the tick below.
            if (restart_ && !begin(*std::exchange(restart_, std::nullopt))) return false;
            scene_->tick();
            ++report.ticks;
            // Collected before watch(), so that a finding carries the lines logged in the very
            // tick it was noticed.
            keepLog();
            // The next session is told by the coming tick, the first one its scene will run. The
            // tick count goes on across sessions, so stuck states do not lengthen the soak.
            if (!watch() && !begin(player_.chooseSession(report.ticks + 1))) return false;
        }
        report.actions = player_.counts();
        return true;
    }

    SoakReport report;

private:
    // The session must come from the player's firstSession() or chooseSession(), which have
    // already counted it: the seed below depends on that count.
    bool begin(const RestartStep& session) {
        // The probe holds a reference to the scene, so it goes first.
        probe_.reset();
        scene_.reset();
        player_.abandon();
        paused_ = false;
        watch_ = StuckWatch{};
        // With an empty last state, the first level or popup of the new scene counts as newly
        // shown, even if the old scene ended on the same one.
        lastState_ = {};
        // Each session's game draws its own numbers, still fixed by the seed.
        const auto sessionSeed =
            options_.seed + static_cast<std::uint32_t>(player_.counts().sessions) * 7919u;
        // The first session has a count of 1, so with seed 1 the sessions get 7920, 15839 and so
        // on.
        scene_ = world_.build(session, sessionSeed);
        if (!scene_) {
            out_ << "soak: the game screen could not be built (see the log)\n";
            return false;
        }
        if (session.ads) ++report.sessionsWithAds;
        probe_ = std::make_unique<ScreenProbe>(*scene_);
        return true;
    }

    void apply(const PointerEvent& e) { scene_->system<Input>().queue(e); }
    void apply(const KeyEvent& e) { scene_->system<Input>().queue(e); }
    void apply(const AppPauseStep& p) {
        paused_ = p.paused;
        scene_->setApplicationPaused(p.paused);
    }
    // Takes effect only after all of this tick's steps are applied; see run().
    void apply(const RestartStep& r) { restart_ = r; }

    // False when something got stuck: the game then starts afresh.
    bool watch() {
        // One read per tick: reading resets the replay counts, so a second read in the same tick
        // would find none.
        const ScreenState state = probe_->read(paused_);
        notice(state);
        const std::vector<StuckState> found = watch_.observe(state, report.ticks);
        for (const StuckState& stuck : found)
            tell(report.stuck.emplace_back(SoakFinding{
                stuck, player_.actionsSince(leadUpTo(stuck.since)), {lastLog_.begin(), lastLog_.end()}}));
        return found.empty();
    }

    // What came on screen since the last tick; the player reacts to the changes that matter.
    void notice(const ScreenState& state) {
        if (changed(lastState_, state)) player_.react();
        // Leaving a level gives an empty key, which is not counted; the next level that is loaded
        // is.
        if (state.level && state.level != lastState_.level) {
            ++report.levelsPlayed;
            report.levels.insert(state.levelNumber);
        }
        // Counted on the tick it appears, so a popup that stays for 200 ticks counts once, and so
        // does a win popup replaced by a lose popup with no tick between them.
        if (state.popup && !lastState_.popup) ++report.popupsShown;
        if (state.ad && !lastState_.ad) ++report.adsShown;
        lastState_ = state;
    }

    void tell(const SoakFinding& f) {
        const std::string level = f.stuck.level > 0 ? "level " + std::to_string(f.stuck.level) : "no level";
        out_ << "STUCK (seed " << options_.seed << ", " << level << ", tick " << f.stuck.tick
             << ", since tick " << f.stuck.since << "): " << f.stuck.what << "\n";
        for (const std::string& action : f.actions) out_ << "  " << action << "\n";
        for (const std::string& line : f.log) out_ << "  log: " << line << "\n";
    }

    // The game's own lines stay quiet; the latest few go with a finding.
    void keepLog() {
        for (const std::string& line : log_.lines()) {
            lastLog_.push_back(line);
            if (lastLog_.size() > kRecentLogLines) lastLog_.pop_front();
        }
        log_.clear();
    }

    SoakWorld& world_;
    SoakOptions options_;
    std::ostream& out_;
    RandomPlayer player_;
    LogCapture log_;
    std::deque<std::string> lastLog_;
    // Members are destroyed in reverse order, so the probe declared below goes before the scene it
    // refers to, and the log capture above is still there while the scene is torn down.
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<ScreenProbe> probe_;
    StuckWatch watch_;
    ScreenState lastState_;
    bool paused_ = false;
    std::optional<RestartStep> restart_;
};

std::string levelList(const std::set<int>& levels) {
    std::string text;
    for (int n : levels) text += (text.empty() ? "" : " ") + std::to_string(n);
    return text;
}

void summary(const SoakOptions& options, const SoakReport& r, double wallSeconds, std::ostream& out) {
    const PlayerCounts& a = r.actions;
    out << std::fixed << std::setprecision(1) << "soak seed " << options.seed << ", ads "
        << adsName(options.ads) << ": " << r.ticks << " ticks ("
        << static_cast<double>(r.ticks) / kTicksPerMinute << " game minutes), " << r.levelsPlayed
        << " levels played (levels " << levelList(r.levels) << "), " << a.sessions << " sessions ("
        << r.sessionsWithAds << " with ads), " << a.presses() << " presses (" << a.controlTaps
        << " on controls, " << a.anywhere << " anywhere, " << a.drags << " drags), " << a.keys
        << " key presses, " << a.pauses << " pauses; " << r.popupsShown << " popups, " << r.adsShown
        << " ads; " << r.stuck.size() << " stuck states; wall time " << wallSeconds << " s\n";
}

}  // namespace

std::optional<SoakReport> runSoak(const std::filesystem::path& root, const ComponentRegistry& registry,
                                  const SoakOptions& options, std::ostream& out) {
    // SoakRun keeps a reference to the world, so the world has to be declared first and outlive
    // it.
    SoakWorld world(root, registry);
    if (world.levels().empty()) {
        out << "soak: no level templates under " << (root / "Levels").string() << "\n";
        return std::nullopt;
    }
    SoakRun run(world, options, out);
    if (!run.run()) return std::nullopt;
    return run.report;
}

int soakCommand(const std::filesystem::path& root, const ComponentRegistry& registry,
                const SoakOptions& options, std::ostream& out) {
    // A steady clock, so that a change of the system time during a long soak cannot distort the
    // figure. Loading the world is part of the time measured.
    const auto start = std::chrono::steady_clock::now();
    const std::optional<SoakReport> report = runSoak(root, registry, options, out);
    // No summary here: runSoak has already written why it gave up. The exit code is the same as
    // for a soak that found stuck states.
    if (!report) return 1;
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    summary(options, *report, wall.count(), out);
    return report->stuck.empty() ? 0 : 1;
}

}  // namespace carom
