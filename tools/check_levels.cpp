/*
 * Replays recorded solutions and counts those whose outcome differs from the one their header
 * promises. Each file is read twice: readSolution takes the expectations from its comment lines,
 * and playSolution loads the same file again as input events and runs them on the level.
 * checkLevels compares the two, then looks for level templates that no solution covers.
 */
#include "tools/check_levels.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <ostream>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/input/replay.h"
#include "game/save/data_manager.h"
#include "tools/level_run.h"

namespace carom {

namespace {

// After the level is decided the popups still have this long to settle.
constexpr int kSettleTicks = 30;

// Reads "<word> <number>" style header lines into the solution.
void readHeaderLine(const std::string& line, LevelSolution& s) {
    // Words are split at white space, so the mark must stand apart from the key: "# level 4" is
    // read, "#level 4" is skipped.
    std::istringstream in(line);
    std::string hash, key;
    in >> hash >> key;
    if (hash != "#") return;
    // A missing or unreadable number leaves the level at 0, which readSolution refuses.
    if (key == "level") in >> s.level;
    if (key == "within") in >> s.maxTicks;
    if (key == "idle:") {
        // "# idle: loses: the walker drops and fires": the word, without what follows it.
        in >> s.idle;
        while (!s.idle.empty() && !std::isalpha(static_cast<unsigned char>(s.idle.back()))) s.idle.pop_back();
    }
    if (key == "expect") {
        std::string outcome;
        in >> outcome;
        // Any word but "won" counts as lost. "# expect won 3 stars" reads the 3 and ignores the
        // rest; with nothing after "won" the default of 3 stars stays.
        s.won = outcome == "won";
        if (s.won)
            in >> s.stars;
        else
            s.stars = 0;
    }
}

// The numbers of the levels in a folder of level templates: Level_<n>.json.
std::vector<int> levelsIn(const std::filesystem::path& folder) {
    std::vector<int> levels;
    std::error_code error;
    // With the error code passed in, a folder that cannot be opened gives an empty list instead of
    // an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // The 11 characters taken off are "Level_" and ".json": "Level_12.json" has 13, which
        // leaves 2, the "12".
        const std::string digits = name.rfind("Level_", 0) == 0 && entry.path().extension() == ".json"
                                       ? name.substr(6, name.size() - 11)
                                       : "";
        // At most three digits and nothing else, so std::stoi can neither throw nor stop halfway
        // through a name such as "Level_1_old".
        if (!digits.empty() && digits.size() < 4 && digits.find_first_not_of("0123456789") == std::string::npos)
            levels.push_back(std::stoi(digits));
    }
    std::sort(levels.begin(), levels.end());
    return levels;
}

}  // namespace

std::optional<LevelSolution> readSolution(const std::filesystem::path& file, std::ostream& out) {
    std::ifstream in(file);
    if (!in) {
        out << file.string() << ": cannot be read\n";
        return std::nullopt;
    }
    LevelSolution s;
    s.file = file;
    // Only lines with the mark in their first column are header lines. They may stand anywhere in
    // the file, and a later one overrides an earlier one with the same key.
    for (std::string line; std::getline(in, line);)
        if (line.rfind('#', 0) == 0) readHeaderLine(line, s);
    if (s.level < 1 || s.level > DataManager::TotalLevel) {
        out << file.string() << ": no \"# level N\" line with N from 1 to 50\n";
        return std::nullopt;
    }
    return s;
}

LevelResult playSolution(const std::filesystem::path& root, const ComponentRegistry& registry,
                         const LevelSolution& solution, const std::filesystem::path& levels) {
    LevelResult result;
    std::optional<Replay> replay = Replay::load(solution.file.string());
    // The untouched result is neither won nor lost, so checkLevels counts it as a miss whichever
    // outcome was expected.
    if (!replay) return result;
    Assets assets(root, registry);
    if (!levels.empty()) assets.mount("Levels", levels);
    LevelRun run(assets, solution.level);
    if (!run.ok()) return result;
    run.play(std::move(*replay));
    // A level decided at tick 200 runs on to tick 230, unless maxTicks comes first. While
    // decidedAt is negative only maxTicks ends the loop, so a level that is never decided still
    // stops.
    while (run.ticks() < solution.maxTicks && (run.decidedAt() < 0 || run.ticks() < run.decidedAt() + kSettleTicks))
        run.tick();
    result.lost = run.lost();
    result.won = run.won();
    result.stars = run.stars();
    // This is the tick of the decision, not the length of the run; it is negative when the level
    // stayed undecided.
    result.ticks = run.decidedAt();
    return result;
}

int checkLevels(const std::filesystem::path& root, const ComponentRegistry& registry,
                const std::filesystem::path& solutions, std::ostream& out, const std::filesystem::path& levels) {
    std::vector<LevelSolution> all;
    int misses = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(solutions, error)) {
        if (entry.path().extension() != ".replay") continue;
        if (auto s = readSolution(entry.path(), out))
            all.push_back(*s);
        else
            ++misses;
    }
    // A folder that could not be opened also leaves the list empty, so this has to come before the
    // check for no solutions to report the real cause.
    if (error) {
        out << solutions.string() << ": " << error.message() << "\n";
        return 1;
    }
    // A check of no level would pass whatever the levels do, so it fails instead.
    if (all.empty() && misses == 0) {
        out << solutions.string() << ": no level solutions (*.replay files) here; nothing was checked\n";
        return 1;
    }
    // Directory order is unspecified; sorting keeps the printed lines in level order.
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.level < b.level; });
    for (const LevelSolution& s : all) {
        // The replay's own lines follow in the log; this one says which level they belong to.
        Log::line("check-levels: " + s.file.string());
        LevelResult r = playSolution(root, registry, s, levels);
        // A win must match the stars exactly, so 2 where 3 are expected is a miss. An expected
        // loss needs a real loss: running out of ticks undecided does not count.
        const bool ok = r.won == s.won && (!s.won || r.stars == s.stars) && (s.won || r.lost);
        out << "Level " << s.level << ": " << (r.won ? "won" : r.lost ? "lost" : "undecided");
        if (r.won) out << ", " << r.stars << (r.stars == 1 ? " star" : " stars");
        if (r.ticks >= 0) out << ", " << r.ticks << " ticks";
        if (!ok)
            out << " (expected " << (s.won ? "won with " + std::to_string(s.stars) + " stars" : "lost")
                << ")";
        out << "\n";
        if (!ok) ++misses;
    }
    // A level nobody has proved can be won is not done.
    for (int level : levelsIn(levels.empty() ? root / "Levels" : levels)) {
        // Solutions with a refused header are not in the list, so a level whose only solution was
        // refused adds a second miss here.
        if (std::any_of(all.begin(), all.end(), [level](const LevelSolution& s) { return s.level == level; })) continue;
        out << "Level " << level << ": no recorded solution in " << solutions.string() << "\n";
        ++misses;
    }
    out << "checked " << all.size() << " levels: " << misses << (misses == 1 ? " miss" : " misses") << "\n";
    return misses;
}

}  // namespace carom
