#include "tools/check_levels.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/input/replay.h"
#include "engine/render/screen.h"
#include "engine/store/store.h"
#include "game/ads/bridge.h"
#include "game/flow/main_home_scene.h"
#include "game/save/data_manager.h"
#include "game/save/prefs.h"
#include "tools/game_scene.h"

namespace carom {

namespace {

// After the level is decided the popups still have this long to settle.
constexpr int kSettleTicks = 30;

// Reads "<word> <number>" style header lines into the solution.
void readHeaderLine(const std::string& line, LevelSolution& s) {
    std::istringstream in(line);
    std::string hash, key;
    in >> hash >> key;
    if (hash != "#") return;
    if (key == "level") in >> s.level;
    if (key == "within") in >> s.maxTicks;
    if (key == "expect") {
        std::string outcome;
        in >> outcome;
        s.won = outcome == "won";
        if (s.won)
            in >> s.stars;
        else
            s.stars = 0;
    }
}

// Keeps the store, the ads switch and the current assets of one replay, and puts them back.
class ReplaySession {
public:
    ReplaySession(const std::filesystem::path& root, const ComponentRegistry& registry,
                  const std::filesystem::path& levels)
        : assets_(root, registry), previousAssets_(Assets::current()), previousLock_(Bridge::startLocked) {
        if (!levels.empty()) assets_.mount("Levels", levels);
        Prefs::use(store_.get());
        Assets::setCurrent(&assets_);
        Bridge::startLocked = true;
    }
    ~ReplaySession() {
        Bridge::startLocked = previousLock_;
        Assets::setCurrent(previousAssets_);
        Prefs::use(nullptr);
    }
    ReplaySession(const ReplaySession&) = delete;
    ReplaySession& operator=(const ReplaySession&) = delete;
    Assets& assets() { return assets_; }

private:
    std::unique_ptr<Store> store_ = Store::openInMemory();
    Assets assets_;
    Assets* previousAssets_;
    bool previousLock_;
};

}  // namespace

std::optional<LevelSolution> readSolution(const std::filesystem::path& file, std::ostream& out) {
    std::ifstream in(file);
    if (!in) {
        out << file.string() << ": cannot be read\n";
        return std::nullopt;
    }
    LevelSolution s;
    s.file = file;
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
    if (!replay) return result;
    ReplaySession session(root, registry, levels);
    DataManager::setCurrentLevel(solution.level);
    DataManager::setCurrentLevelSelect(solution.level);
    DataManager::setLastLevel(solution.level);
    Screen::setSize(540, 960);
    Scene scene;
    prepareGameScene(scene, session.assets(), false);
    if (!session.assets().instantiate(scene, kGameScreen)) return result;
    scene.system<Input>().play(std::move(*replay), throughMainCamera(scene));
    int decidedAt = -1;
    for (int tick = 1; tick <= solution.maxTicks; ++tick) {
        scene.tick();
        MainHomeScene* screen = MainHomeScene::instance;
        if (decidedAt < 0 && screen && (screen->isWin || screen->isDie)) decidedAt = tick;
        if (decidedAt >= 0 && tick >= decidedAt + kSettleTicks) break;
    }
    if (MainHomeScene* screen = MainHomeScene::instance) {
        result.lost = screen->isDie;
        result.won = screen->isWin && !screen->isDie;
        result.stars = result.won ? screen->countStar : 0;
    }
    result.ticks = decidedAt;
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
    if (error) {
        out << solutions.string() << ": " << error.message() << "\n";
        return 1;
    }
    // A check of no level would pass whatever the levels do, so it fails instead.
    if (all.empty() && misses == 0) {
        out << solutions.string() << ": no level solutions (*.replay files) here; nothing was checked\n";
        return 1;
    }
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.level < b.level; });
    for (const LevelSolution& s : all) {
        // The replay's own lines follow in the log; this one says which level they belong to.
        Log::line("check-levels: " + s.file.string());
        LevelResult r = playSolution(root, registry, s, levels);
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
    out << "checked " << all.size() << " levels: " << misses << (misses == 1 ? " miss" : " misses") << "\n";
    return misses;
}

}  // namespace carom
