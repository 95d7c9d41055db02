/*
 * Runs one session of the game from a set of options. The options are filled in by callbacks
 * during the command-line parse, then runPlay picks the Assets and hands over to play, which opens
 * the output, builds the scene, runs the ticks and writes the files asked for. The order matters:
 * sound capture starts before the scene is built, and a replay is attached after it. Failures are
 * logged and come back as exit code 1.
 */
#include "app/play.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>
#include <utility>

#include "app/number_check.h"
#include "engine/assets/assets.h"
#include "engine/assets/registry.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/wav_file.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/input/replay.h"
#include "engine/platform/application.h"
#include "engine/platform/frame_stats.h"
#include "game/flow/level_catalog.h"
#include "game/flow/main_home_controller.h"
#include "game/save/data_manager.h"
#include "tools/all_components.h"
#include "tools/game_scene.h"

namespace carom {
namespace {

// Used when --ticks is not given: 600 ticks of 1/60 s are ten seconds of game time.
constexpr int kHeadlessTicks = 600;
constexpr int kLargestSide = 8192;

// "540x960" as a width and a height, each 1 to kLargestSide.
std::optional<std::pair<int, int>> windowSize(const std::string& text) {
    std::size_t x = text.find('x');
    // "540x960" splits at index 3. An x at either end leaves one side empty and is refused, and a
    // second x stays in the height, where the digit test finds it.
    if (x == std::string::npos || x == 0 || x + 1 == text.size()) return std::nullopt;
    std::string w = text.substr(0, x), h = text.substr(x + 1);
    // With digits alone and five of them at most, std::stoi can neither throw nor overflow.
    // "99999" passes here and is refused by the size limit.
    for (const std::string& part : {w, h})
        if (part.size() > 5 || part.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    int width = std::stoi(w), height = std::stoi(h);
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) return std::nullopt;
    return std::pair{width, height};
}

// The sound goes to memory instead of the sound card, mixed in step with the ticks, so the file
// lines up with them however fast a headless run goes.
void captureSound() { AudioDevice::reopen(AudioDevice::Output::Loopback).setCapture(true); }

// Expects captureSound to have been called before the run. A false result makes the run exit with
// 1.
bool writeSound(const std::string& path) {
    if (!writeWav(AudioDevice::shared().capturedClip(), path)) {
        Log::error("cannot write sound " + path);
        return false;
    }
    Log::line("wrote sound " + path);
    return true;
}

// A headless run is a script's, so a level that does not load must fail it; in a window the game
// screen keeps running for the player. The level is the one the controller tried last, or, when
// the run ended behind the opening fade, the stored one it was about to play.
bool levelFailed() {
    const MainHomeController* controller = MainHomeController::instance;
    // Without a controller, as in a scene that has no home screen, there is no level to fail; with
    // a current level, loading worked.
    if (!controller || MainHomeController::currentLevel()) return false;
    // An ID of 0 or less means the controller has not tried a level yet.
    const bool tried = controller->CurrentLevelID > 0;
    const int level = tried ? controller->CurrentLevelID : LevelCatalog::nearest(DataManager::CurrentLevel());
    // A level not tried yet logs its own errors here.
    if (!tried && LevelCatalog::loads(level)) return false;
    Log::error("headless run: " + LevelCatalog::pathOf(level) + " did not load");
    return true;
}

// The scene is declared before the application that refers to it, so it is destroyed after it. The
// window or headless picture is opened first, then the template is checked and built, so a wrong
// --scene is reported after the opening.
int play(const PlayOptions& o, Assets& assets) {
    Scene scene;
    prepareGameScene(scene, assets, true);
    Application app(scene, assets.root());
    if (o.stats) app.collectStats();
    bool opened = o.headless ? app.openHeadless(o.width, o.height)
                             : app.openWindow({o.width, o.height, "Carom", o.renderer});
    if (!opened) {
        Log::error(o.headless ? "cannot draw headless" : "cannot open a window (try --headless)");
        return 1;
    }
    // Asked before exists(), so that a path the asset root refuses gets the reason and not just
    // "not found".
    if (auto refused = AssetRoot::refusal(o.scene)) {
        Log::error(AssetRoot::refusedMessage(o.scene, *refused));
        return 1;
    }
    if (!assets.exists(o.scene)) {
        Log::error("scene template not found: " + o.scene);
        return 1;
    }
    // Done before the template is instantiated, so that sounds started while the scene is being
    // built are captured too.
    if (!o.audioOut.empty()) captureSound();
    if (!assets.instantiate(scene, o.scene)) return 1;
    // Comes after instantiate because throughMainCamera is given the scene, whose camera comes
    // with the template. A replay that does not load ends the run before its first tick.
    if (!o.replay.empty()) {
        std::optional<Replay> replay = Replay::load(o.replay);
        if (!replay) return 1;
        scene.system<Input>().play(std::move(*replay), throughMainCamera(scene));
    }
    // A count given with --ticks wins, in a window or headless. 0 is a valid count: no ticks run,
    // and the screenshot and sound steps still follow. The default of -1 falls through to the
    // other two cases.
    std::uint64_t ran = o.ticks >= 0 ? app.run(static_cast<std::uint64_t>(o.ticks))
                        : o.headless ? app.run(kHeadlessTicks)
                                     : app.runUntilClosed();
    Log::line("ran " + std::to_string(ran) + " ticks");
    if (o.stats)
        for (const std::string& line : app.stats().report()) std::cout << line << '\n';
    if (!o.screenshot.empty()) {
        if (!app.screenshot(o.screenshot)) return 1;
        Log::line("wrote screenshot " + o.screenshot);
    }
    if (!o.audioOut.empty() && !writeSound(o.audioOut)) return 1;
    // Tested last, so a headless run whose level failed has already written its screenshot and
    // sound.
    return o.headless && levelFailed() ? 1 : 0;
}

}  // namespace

// The options and callbacks hold references into `o`, so it must stay alive until the command line
// has been parsed.
void addPlayOptions(CLI::App& app, PlayOptions& o) {
    app.add_flag("--headless", o.headless, "run without a window, as fast as possible");
    app.add_option("--ticks", o.ticks, "ticks of 1/60 s to run before stopping (headless default 600)")
        ->check(wholeNumber("a number of ticks", 0, kMostTicks));
    app.add_option("--screenshot", o.screenshot, "write a PNG of the frame after the ticks");
    // The text is split before anything is stored, so a bad size leaves width and height as they
    // were. The exception ends the parse like a failed check.
    app.add_option_function<std::string>(
           "--window",
           [&o](const std::string& text) {
               auto size = windowSize(text);
               if (!size)
                   throw CLI::ValidationError("--window", "expected WIDTHxHEIGHT, e.g. 540x960");
               o.width = size->first;
               o.height = size->second;
           },
           "window size in points (headless: the picture in pixels), WxH")
        ->type_name("WxH");
    app.add_option("--replay", o.replay, "play scripted pointer input from this file")
        ->check(CLI::ExistingFile);
    app.add_option("--scene", o.scene, "the template to play, under the asset root");
    app.add_option("--store", o.store, "the store file for saved progress");
    app.add_option("--audio-out", o.audioOut,
                   "write the run's sound to this wave file, mixed in step with the ticks (nothing is heard)");
    // The dereference relies on the IsMember check, which CLI11 runs before the callback. A name
    // added to that list must also be known to rendererOptionFrom.
    app.add_option_function<std::string>(
           "--renderer", [&o](const std::string& text) { o.renderer = *rendererOptionFrom(text); },
           "draw the window with OpenGL, with SDL's software renderer, or auto: software where OpenGL "
           "is itself a software rasteriser (the default)")
        ->check(CLI::IsMember({"auto", "gl", "software"}));
    app.add_flag("--stats", o.stats,
                 "at the end, print the frames presented, frames a second, and the median and 99th "
                 "percentile frame and tick times");
}

int runPlay(const PlayOptions& options) {
    // The command's main has set a current Assets, with any --levels folder mounted in it, so that
    // one must win over a new one.
    if (Assets* current = Assets::current()) return play(options, *current);
    ComponentRegistry registry;
    registerAllComponents(registry);
    Assets assets(Assets::defaultRoot(), registry);
    return play(options, assets);
}

}  // namespace carom
