/*
 * Drives the real game screen for tests through the input queue, much as a player would. start()
 * builds a scene over the store and assets held by the object and runs it past the opening; taps,
 * drags and keys then queue events and tick the scene so that they are handled. Prefs, Assets,
 * Bridge and Screen are static, so they are set before a scene is built and put back in the
 * destructor, and two GameScreens should not be alive together. GameAssets supplies a folder of
 * links in which levels can be swapped without changing the game's own files.
 */
#include "tests/game/flow/game_screen.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/input/input.h"
#include "engine/input/replay.h"
#include "engine/render/screen.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/ads/bridge.h"
#include "game/save/prefs.h"
#include "tools/all_components.h"
#include "tools/game_scene.h"

namespace carom::test {

namespace {
// Start-up fade and the level's own gates, with room to spare.
constexpr int kStartTicks = 90;
// A BaseButton runs its action 0.1 s after the click.
constexpr int kPressAnimationTicks = 8;
}  // namespace

GameScreen::GameScreen() {
    registerAllComponents(registry_);
    Prefs::use(store_.get());
    assets_ = std::make_unique<Assets>(Assets::defaultRoot(), registry_);
    Assets::setCurrent(assets_.get());
}

GameScreen::~GameScreen() {
    // The scene goes first, while the assets and preferences its components may use are still in
    // place.
    scene_.reset();
    Bridge::startLocked = false;
    Assets::setCurrent(nullptr);
    Prefs::use(nullptr);
    Screen::setSize(540, 960);
}

void GameScreen::start(Options options) {
    // Kept so that restart() can repeat the same start.
    options_ = options;
    scene_.reset();
    // A new run of the game over the same store: what a run keeps in memory starts afresh.
    Prefs::use(store_.get());
    Screen::setSize(options.width, options.height);
    // Set before the scene is prepared, so that the lock already holds when the game is built.
    Bridge::startLocked = !options.ads;
    scene_ = std::make_unique<Scene>();
    prepareGameScene(*scene_, *assets_, options.ads);
    // A failed ASSERT only returns from this function; the calling test goes on unless it checks
    // for the failure.
    ASSERT_NE(assets_->instantiate(*scene_, kGameScreen), nullptr);
    if (!options.replay.empty()) {
        std::optional<Replay> replay = Replay::load(options.replay);
        ASSERT_TRUE(replay.has_value()) << options.replay;
        // The script holds world points, so it is given the camera's mapping to turn them into
        // screen points.
        scene_->system<Input>().play(std::move(*replay), throughMainCamera(*scene_));
    }
    // The check comes before the tick, so with underFade the run stops without one tick more than
    // the level needed. The pause tests subtract the same 90: tick 100 there means 10 more ticks
    // after start().
    for (int i = 0; i < kStartTicks; ++i) {
        if (options.underFade && level()) return;
        scene_->tick();
    }
}

void GameScreen::useAssets(const std::filesystem::path& root) {
    // No scene exists from here until the next start(), so the other helpers can't be used in
    // between.
    scene_.reset();
    assets_ = std::make_unique<Assets>(root, registry_);
    Assets::setCurrent(assets_.get());
}

void GameScreen::playLevelFile(const std::string& file) {
    std::ifstream in(file);
    ASSERT_TRUE(in) << file;
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> errors;
    // The template is read under a path in the level folder, whatever folder the file is in:
    // some/dir/Test.json becomes Levels/Test.
    const std::string path = "Levels/" + std::filesystem::path(file).stem().string();
    std::shared_ptr<const Template> level = assets_->read(path, text.str(), errors);
    ASSERT_NE(level, nullptr) << (errors.empty() ? file : errors.front());
    MainHomeController& c = controller();
    scene_->destroy(c.levelRoot);
    Entity* root = assets_->instantiate(*scene_, *level, c.LevelPlay.get());
    ASSERT_NE(root, nullptr) << file;
    // Both the handle and the pointer must move to the new level, since the old ones refer to the
    // one just destroyed.
    c.levelRoot = root->handle();
    c.currentLevelPlayer = root->getComponent<LevelPlayer>();
    ticks(kStartTicks);
}

void GameScreen::ticks(int n) {
    for (int i = 0; i < n; ++i) scene_->tick();
}

// Checks before each tick, so a level already decided costs no ticks; the check after the loop
// covers the last tick.
bool GameScreen::runUntilDecided(int limit) {
    for (int i = 0; i < limit; ++i) {
        if (screen().isWin || screen().isDie) return true;
        scene_->tick();
    }
    return screen().isWin || screen().isDie;
}

// The process id and the counter keep folders apart between parallel test processes and between
// objects in one process. An old folder of the same name is cleared first.
GameAssets::GameAssets() {
    static std::atomic<int> counter{0};
    root_ = std::filesystem::temp_directory_path() /
            ("carom_game_assets_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "Levels");
    for (const auto& entry : std::filesystem::directory_iterator(Assets::defaultRoot())) {
        // Levels becomes a real folder with one link per file; a link to the whole folder would
        // make every change land in the game's assets.
        if (entry.path().filename() == "Levels") continue;
        std::filesystem::create_symlink(entry.path(), root_ / entry.path().filename());
    }
    for (const auto& entry : std::filesystem::directory_iterator(Assets::defaultRoot() / "Levels"))
        std::filesystem::create_symlink(entry.path(), root_ / "Levels" / entry.path().filename());
}

GameAssets::~GameAssets() {
    std::error_code ec;
    // The error_code form doesn't throw, which matters in a destructor. Links are removed, not the
    // files they point to.
    std::filesystem::remove_all(root_, ec);
}

namespace {
std::filesystem::path levelFile(const std::filesystem::path& root, int level) {
    return root / "Levels" / ("Level_" + std::to_string(level) + ".json");
}
}  // namespace

// Gaps up to `last` become links to the game's level 1, while levels already present stay. Removal
// then goes upwards from last + 1 and stops at the first number that is not a link.
void GameAssets::levelsUpTo(int last) const {
    for (int n = 1; n <= last; ++n)
        if (!std::filesystem::exists(levelFile(root_, n)))
            std::filesystem::create_symlink(levelFile(Assets::defaultRoot(), 1), levelFile(root_, n));
    for (int n = last + 1; std::filesystem::is_symlink(levelFile(root_, n)); ++n)
        std::filesystem::remove(levelFile(root_, n));
}

void GameAssets::levelWith(int level, int from, const std::string& field, int value) const {
    // Read from the game's own folder, so an earlier replacement of level `from` here has no
    // effect.
    nlohmann::json tree = nlohmann::json::parse(std::ifstream(levelFile(Assets::defaultRoot(), from)));
    for (auto& component : tree["components"])
        if (component["type"] == "LevelPlayer") component[field] = value;
    // The name may be a link to the game's file, and writing through it would change that file;
    // removing it first makes the output a new one.
    std::filesystem::remove(levelFile(root_, level));
    std::ofstream(levelFile(root_, level)) << tree.dump(2);
}

void GameAssets::levelFrom(int level, const std::filesystem::path& file) const {
    // copy_file refuses a target that exists, so the old entry has to go first.
    std::filesystem::remove(levelFile(root_, level));
    std::filesystem::copy_file(file, levelFile(root_, level));
}

std::string solutionOf(int level) {
    const std::filesystem::path levels = std::filesystem::path(CAROM_SOURCE_DIR) / "tests/levels";
    return (levels / ("Level_" + std::to_string(level) + ".replay")).string();
}

UiBox GameScreen::boxOf(const std::string& path) const {
    Entity* e = scene_->find(path);
    EXPECT_NE(e, nullptr) << path;
    // A missing entity fails the test but the call still returns; an entity without a UiRect
    // yields the empty box with no failure.
    UiRect* rect = e ? e->getComponent<UiRect>() : nullptr;
    return rect ? rect->screenBox() : UiBox{};
}

Vec2 GameScreen::middleOf(const std::string& path) const {
    Vec2 c = boxOf(path).center();
    // Boxes measure y upwards and pointer events downwards: on a 960 high screen a centre at y 900
    // becomes 60.
    return {c.x, static_cast<float>(Screen::height()) - c.y};
}

Vec2 GameScreen::screenOf(Vec2 world) const { return throughMainCamera(*scene_)(world); }

void GameScreen::tapAt(Vec2 at) {
    Input& input = scene_->system<Input>();
    input.queue(PointerEvent{PointerAction::Down, at});
    scene_->tick();
    input.queue(PointerEvent{PointerAction::Up, at});
    scene_->tick();
    // The button's 0.1 s is 6 ticks at 60 a second, so 8 leaves two to spare. A whole tap takes 10
    // ticks.
    ticks(kPressAnimationTicks);
}

void GameScreen::tap(const std::string& path) { tapAt(middleOf(path)); }

void GameScreen::drag(Vec2 fromWorld, Vec2 toWorld, int steps) {
    Input& input = scene_->system<Input>();
    input.queue(PointerEvent{PointerAction::Down, screenOf(fromWorld)});
    scene_->tick();
    for (int i = 1; i <= steps; ++i) {
        // Runs from 1 / steps to exactly 1, so the last move is already at the release point. The
        // default 6 steps make 8 ticks with the press and release.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        input.queue(PointerEvent{PointerAction::Move, screenOf(fromWorld + (toWorld - fromWorld) * t)});
        scene_->tick();
    }
    input.queue(PointerEvent{PointerAction::Up, screenOf(toWorld)});
    scene_->tick();
}

// The key stays down until a second call with `down` false.
void GameScreen::key(Key k, bool down) {
    scene_->system<Input>().queue(KeyEvent{k, down});
    scene_->tick();
}

bool GameScreen::shown(const std::string& path) const {
    Entity* e = scene_->find(path);
    // False for a missing widget as well as a hidden one, so a wrong path looks the same as
    // hidden.
    return e && e->activeInHierarchy();
}

std::string GameScreen::text(const std::string& path) const {
    Entity* e = scene_->find(path);
    Text* t = e ? e->getComponent<Text>() : nullptr;
    return t ? t->text : std::string{};
}

// Gives 0 before a controller exists, because controller() dereferences the instance unchecked.
int GameScreen::levelNumber() const { return MainHomeController::instance ? controller().CurrentLevelID : 0; }

}  // namespace carom::test
