/*
 * Gathers single-shot results into ranges of neighbouring aims that kill alike, prints them, and
 * turns the best plan into a replay file. The constructor settles ranges and counts once, and
 * addPairs adds the two-shot results afterwards. print and bestPlan read only what those two
 * stored, so addPairs has to run first if pairs are to show. Groups, angles and results are tied
 * together by index alone. writePlan stands apart: it plays a plan again before it writes
 * anything.
 */
#include "tools/solve_report.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <utility>

namespace carom {
namespace {

// A recorded solution's tick limit leaves this much room after the win, rounded up to 50.
constexpr int kTickRoom = 100;
// The quickest of the two-shot plans are listed, the rest counted.
constexpr std::size_t kPlansShown = 12;

std::string fixed(float value, const char* format = "%.1f") {
    char text[32];
    std::snprintf(text, sizeof text, format, static_cast<double>(value));
    return text;
}

std::string at(Vec2 p) { return "(" + fixed(p.x, "%.2f") + ", " + fixed(p.y, "%.2f") + ")"; }

// A bullet's or rocket's course: "straight to (2.80, -4.10)" or "off (0.20, 3.40) to (1.00, -2.00)".
std::string course(const ShotTrace& t) {
    if (t.bounces.empty()) return "straight to " + at(t.end);
    std::string text = "off";
    for (std::size_t i = 0; i < t.bounces.size(); ++i) text += (i ? ", " : " ") + at(t.bounces[i]);
    return text + " to " + at(t.end);
}

// "the bullet goes " and its course, or "no bullet"; a grenade's course turns by design, so only
// where it went off: "the grenade ends at (2.80, -4.10)".
std::string where(const TryResult& r, Weapon weapon) {
    if (r.traces.empty()) return weapon == Weapon::Grenade ? "no grenade" : "no bullet";
    const ShotTrace& t = r.traces.front();
    if (weapon == Weapon::Grenade) return "the grenade ends at " + at(t.end);
    return "the bullet goes " + course(t);
}

std::string outcome(const TryResult& r) {
    if (r.won) return "wins " + std::to_string(r.stars) + (r.stars == 1 ? " star" : " stars") + " at tick " +
                      std::to_string(r.decidedAt);
    if (r.lost) return "then the level is lost at tick " + std::to_string(r.decidedAt);
    return "the level goes on";
}

std::string names(const std::vector<std::string>& killed) {
    std::string text;
    for (const std::string& k : killed) text += (text.empty() ? "" : ", ") + k;
    return text;
}

// Aims that did the same thing.
bool alike(const TryResult& a, const TryResult& b) {
    // Sorted copies make the order of the deaths irrelevant. decidedAt is not compared, so the
    // aims of one range may win at different ticks.
    std::vector<std::string> ka = a.killed, kb = b.killed;
    std::sort(ka.begin(), ka.end());
    std::sort(kb.begin(), kb.end());
    // The -1 keeps a try without a trace apart from a straight shot, which has 0 bounces.
    const auto bounces = [](const TryResult& r) { return r.traces.empty() ? -1 : static_cast<int>(r.traces[0].bounces.size()); };
    return ka == kb && a.won == b.won && a.lost == b.lost && a.stars == b.stars && bounces(a) == bounces(b);
}

std::string degrees(float angle) { return fixed(angle) + "°"; }

// The seconds a shot waits past its earliest moment.
float waitOf(int walkTicks, Weapon weapon, int fireAt) {
    // Undoes the sum made when the groups were planned, at 60 ticks a second: a wait of 1.5 s put
    // 90 ticks on top of the earliest moment, and 90 / 60 gives 1.5 again.
    return static_cast<float>(fireAt - earliestFire(walkTicks, weapon)) / 60.0f;
}

// ", after a wait of 1.5 s", or nothing for a shot at its earliest moment.
std::string afterWait(float seconds) {
    return seconds > 0 ? ", after a wait of " + fixed(seconds, "%.3g") + " s" : "";
}

// A grenade's reach: ", let go 3.0 from the shoulder"; the other weapons fly the same whatever it is.
std::string letGo(Weapon weapon, float reach) {
    return weapon == Weapon::Grenade ? ", let go " + fixed(reach) + " from the shoulder" : "";
}

}  // namespace

std::string describePlan(const Plan& plan) {
    std::string text;
    if (plan.walkTicks != 0)
        text = "walk " + std::string(plan.walkTicks > 0 ? "right" : "left") + " for " +
               std::to_string(std::abs(plan.walkTicks)) + " ticks, then ";
    for (std::size_t i = 0; i < plan.shots.size(); ++i) {
        const Shot& s = plan.shots[i];
        // The tick of a later shot also depends on the shot before it, so only the first one is
        // measured against the earliest moment after the walk.
        const std::string wait = i ? "" : afterWait(waitOf(plan.walkTicks, s.weapon, s.fireAt));
        text += std::string(i ? "; then " : "") + weaponName(s.weapon) + " at " + degrees(s.angle) +
                letGo(s.weapon, s.reach) + " (released at tick " + std::to_string(s.fireAt) + wait + ")";
    }
    return text;
}

// `singles` must hold a result for each angle of the first group, then of the second, and so on,
// because results are found by position: with 720 angles, aim 5 of group 2 is read at 2 * 720 + 5
// = 1445.
SolveReport::SolveReport(int level, std::vector<float> angles, std::vector<AimGroup> groups,
                         const std::vector<TryResult>& singles)
    : level_(level), angles_(std::move(angles)), groups_(std::move(groups)) {
    const int steps = static_cast<int>(angles_.size());
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        const auto result = [&](int i) -> const TryResult& { return singles[g * static_cast<std::size_t>(steps) + static_cast<std::size_t>(i)]; };
        for (int i = 0; i < steps; ++i) {
            const TryResult& r = result(i);
            ++tried_;
            if (r.won) {
                ++winning_;
                ++groups_[g].winning;
            }
            if (r.killed.empty()) continue;
            ++killing_;
            ++groups_[g].killing;
            // While a range grows, its sample is its first aim, and an aim joins only as the
            // direct neighbour in the same group with the same effect. If aims 10 to 14 kill
            // alike, 15 misses and 16 kills, the ranges are 10 to 14 and 16 to 16.
            if (!kills_.empty() && kills_.back().group == g && kills_.back().to == i - 1 && alike(kills_.back().sample, r))
                kills_.back().to = i;
            else
                kills_.push_back({g, i, i, r});
        }
        // The ends of the ranges are known only now, so the middle aim can take over as sample. It
        // is alike to the first one, so kills and stars stay true, while trace and tick become
        // those of the aim that print names.
        for (AimRange& range : kills_)
            if (range.group == g) range.sample = result(range.middle());
    }
}

// Each plan counts as tried, but only wins with 3 stars are kept, in the order of `plans`, which
// bestPlan uses.
void SolveReport::addPairs(const std::vector<Plan>& plans, const std::vector<TryResult>& results) {
    pairsTried_ += static_cast<int>(plans.size());
    for (std::size_t i = 0; i < plans.size() && i < results.size(); ++i)
        if (results[i].won && results[i].stars == 3) pairWins_.emplace_back(plans[i], results[i]);
}

std::string SolveReport::groupName(std::size_t group) const {
    const AimGroup& g = groups_[group];
    std::string from = g.walkTicks == 0 ? "from the start" : "after a walk " + std::string(g.walkTicks > 0 ? "right" : "left") +
                                                              " of " + std::to_string(std::abs(g.walkTicks)) + " ticks";
    return std::string(weaponName(g.weapon)) + " " + from + " (x " + fixed(g.standX, "%.2f") + ")" +
           letGo(g.weapon, g.reach) + ", released at tick " + std::to_string(g.fireAt) +
           afterWait(waitOf(g.walkTicks, g.weapon, g.fireAt));
}

void SolveReport::print(std::ostream& out) const {
    out << "Shots that kill an enemy:\n";
    std::size_t shown = groups_.size();
    for (const AimRange& r : kills_) {
        // `shown` starts at a value that is no group's index, so the first range gets a heading
        // too. The ranges are stored group by group, so a heading comes once, and a group without
        // kills has none.
        if (r.group != shown) {
            const AimGroup& g = groups_[shown = r.group];
            out << "  " << groupName(r.group) << ": " << g.killing << " of " << angles_.size() << " aims kill, " << g.winning
                << " win\n";
        }
        out << "    " << degrees(angle(r.from)) << " to " << degrees(angle(r.to)) << " (" << r.count()
            << (r.count() == 1 ? " aim" : " aims") << "): kills " << names(r.sample.killed) << ", "
            << outcome(r.sample) << "; at " << degrees(angle(r.middle())) << " "
            << where(r.sample, groups_[r.group].weapon) << "\n";
    }
    out << "Single shots that win:\n";
    // Neighbouring winning ranges with the same stars are one window here, however the bullets went.
    for (std::size_t i = 0; i < kills_.size(); ++i) {
        const AimRange& r = kills_[i];
        if (!r.sample.won) continue;
        std::size_t last = i;
        for (; last + 1 < kills_.size(); ++last) {
            const AimRange& next = kills_[last + 1];
            if (next.group != r.group || next.from != kills_[last].to + 1 || !next.sample.won ||
                next.sample.stars != r.sample.stars)
                break;
        }
        // Ranges 10 to 14 and 15 to 17 that both win with 3 stars become one window of 17 - 10 + 1
        // = 8 aims.
        const int count = kills_[last].to - r.from + 1;
        out << "  " << groupName(r.group) << ": " << degrees(angle(r.from)) << " to "
            << degrees(angle(kills_[last].to)) << " (" << count << (count == 1 ? " aim" : " aims") << "), "
            << r.sample.stars << (r.sample.stars == 1 ? " star" : " stars") << "\n";
        i = last;
    }
    out << "Two-shot plans that win with 3 stars:\n";
    // Pointers are sorted instead of the wins themselves, so pairWins_ keeps its order. Plans won
    // at the same tick stay in the order they were tried.
    std::vector<const std::pair<Plan, TryResult>*> quickest;
    for (const auto& win : pairWins_) quickest.push_back(&win);
    std::stable_sort(quickest.begin(), quickest.end(),
                     [](auto* a, auto* b) { return a->second.decidedAt < b->second.decidedAt; });
    for (std::size_t i = 0; i < quickest.size() && i < kPlansShown; ++i)
        out << "  " << describePlan(quickest[i]->first) << ": won at tick " << quickest[i]->second.decidedAt << "\n";
    if (quickest.size() > kPlansShown) out << "  and " << quickest.size() - kPlansShown << " more\n";
    out << "level " << level_ << ": " << tried_ << " aims tried, " << killing_ << " kill an enemy, " << winning_
        << " win alone" << throwsAmongWins() << ", " << pairWins_.size() << " two-shot plans win with 3 stars (of " << pairsTried_ << " tried)\n";
}

// " (12 of them grenade throws)" when grenade throws were tried.
std::string SolveReport::throwsAmongWins() const {
    // Asks whether grenades were tried, not whether they won, so the text can also say 0 of them.
    const bool thrown =
        std::any_of(groups_.begin(), groups_.end(), [](const AimGroup& g) { return g.weapon == Weapon::Grenade; });
    return thrown ? " (" + std::to_string(winningThrows()) + " of them grenade throws)" : "";
}

int SolveReport::winningThrows() const {
    int throws = 0;
    for (const AimGroup& g : groups_)
        if (g.weapon == Weapon::Grenade) throws += g.winning;
    return throws;
}

// A winning single shot goes before any pair, even with fewer stars. Among single shots more stars
// win, then the wider range, then the earlier one: 3 aims with 3 stars beat 40 aims with 2.
std::optional<Plan> SolveReport::bestPlan() const {
    const AimRange* best = nullptr;
    for (const AimRange& r : kills_)
        if (r.sample.won && (!best || r.sample.stars > best->sample.stars ||
                             (r.sample.stars == best->sample.stars && r.count() > best->count())))
            best = &r;
    if (best) {
        const AimGroup& g = groups_[best->group];
        return Plan{g.walkTicks, {{g.weapon, angle(best->middle()), g.fireAt, g.reach}}};
    }
    // This is the first pair that won in the order tried, which need not be the quickest one that
    // print puts on top.
    if (!pairWins_.empty()) return pairWins_.front().first;
    return std::nullopt;
}

bool writePlan(Assets& assets, int level, const Plan& plan, const std::string& file, std::ostream& out) {
    std::vector<std::string> lines;
    const TryResult r = playPlan(assets, level, plan, 600, &lines);
    // The file is opened only after this second win, so a plan that does not repeat its win leaves
    // an existing file as it was.
    if (!r.won) {
        out << file << ": not written: the plan (" << describePlan(plan) << ") did not win when played again\n";
        return false;
    }
    std::ofstream f(file);
    // A win at tick 431 gives (431 + 100 + 49) / 50 * 50 = 550. The added 49 makes the integer
    // division round up, yet a win at tick 400 stays at exactly 500.
    f << "# level " << level << "\n# expect won " << r.stars << (r.stars == 1 ? " star" : " stars") << "\n# within "
      << (r.decidedAt + kTickRoom + 49) / 50 * 50 << " ticks\n# Found by carom solve: " << describePlan(plan) << ".\n";
    for (const std::string& line : lines) f << line << "\n";
    // Flushing pushes the buffered text out before the check, and a file that never opened fails
    // here too, so this one test covers both opening and writing.
    if (!f.flush()) {
        out << file << ": cannot be written\n";
        return false;
    }
    out << "wrote " << file << ": " << describePlan(plan) << " wins " << r.stars << " stars at tick " << r.decidedAt
        << "\n";
    return true;
}

}  // namespace carom
