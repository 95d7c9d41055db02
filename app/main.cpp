// The `carom` command: plays the game, and hosts the checking tools.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <iostream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/number_check.h"
#include "app/play.h"
#include "engine/assets/assets.h"
#include "engine/assets/registry.h"
#include "engine/audio/clip_library.h"
#include "engine/core/log.h"
#include "engine/store/store.h"
#include "engine/store/store_path.h"
#include "game/ads/bridge.h"
#include "game/flow/level_catalog.h"
#include "game/save/data_manager.h"
#include "game/save/prefs.h"
#include "tools/all_components.h"
#include "tools/check_assets.h"
#include "tools/check_levels.h"
#include "tools/contact_sheet.h"
#include "tools/preview.h"
#include "tools/sandbox.h"
#include "tools/soak.h"
#include "tools/solve.h"

namespace {

// Where play starts, set before the first screen is built. The level is this run's own (see
// DataManager): the store records it, but the first screen does not read it back from there.
struct StartOptions {
    // Stays 0 when --level is not given. The option's check starts at 1, so 0 can stand for "no
    // level asked for".
    int level = 0;
    bool unlockAll = false;
    bool noAds = false;
};

// Copies the start options into the saved progress and the advertising bridge. Call it after
// Prefs::use, so that the store in use records the levels, and before runPlay builds the first
// screen.
void applyStart(const StartOptions& start) {
    if (start.unlockAll) carom::DataManager::setLastLevel(carom::DataManager::TotalLevel);
    if (start.level > 0) {
        carom::DataManager::setCurrentLevel(start.level);
        carom::DataManager::setCurrentLevelSelect(start.level);
        // Raises the last level but does not lower it: --level 3 on a store that has reached 10
        // leaves 10, and --level 12 makes it 12. After --unlock-all it already stands at
        // TotalLevel, so nothing changes here.
        if (carom::DataManager::LastLevel() < start.level) carom::DataManager::setLastLevel(start.level);
    }
    carom::Bridge::startLocked = start.noAds;
}

// `carom soak --seed S --minutes M --ads on|off|switching`.
CLI::App* addSoak(CLI::App& app, carom::SoakOptions& options) {
    // The returned pointer belongs to `app`. After the parse, main tests it to learn whether the
    // subcommand was given. CLI11 writes into `options` while parsing, so the caller must keep
    // that object alive until then.
    CLI::App* soak = app.add_subcommand("soak", "play random input headless and report stuck states");
    soak->add_option("--seed", options.seed, "the random player's seed")
        ->check(carom::wholeNumber("a seed", 0, std::numeric_limits<std::uint32_t>::max()));
    // A week of game time at most: far more than any soak needs, and a number of ticks that fits.
    soak->add_option("--minutes", options.minutes, "minutes of game time to play")
        ->check(carom::positiveNumber("a number of minutes", 7 * 24 * 60));
    // The callback runs when --ads is given, so without it the value from SoakOptions stands.
    soak->add_option_function<std::string>(
            "--ads",
            [&options](const std::string& ads) {
                // IsMember has already refused other words by the time this runs, so the last
                // branch means "switching". A fourth word added to that list would land there too,
                // unless it gets a case here.
                options.ads = ads == "on" ? carom::SoakAds::On : ads == "off" ? carom::SoakAds::Off
                                                                               : carom::SoakAds::Switching;
            },
            "ads on, off, or switching between sessions (the default)")
        ->check(CLI::IsMember({"on", "off", "switching"}));
    return soak;
}

// `carom solve N [--weapon gun|bazooka|grenade|all] [--steps K] [--positions P] [--wait S...]
// [--reach R...] [--jobs J] [--write FILE]`.
CLI::App* addSolve(CLI::App& app, carom::SolveOptions& options) {
    CLI::App* solve = app.add_subcommand("solve", "try aims headless on a level and list the shots and plans that win");
    // A name without dashes makes this positional: `carom solve 12` tries level 12.
    solve->add_option("level", options.level, "the level")
        ->required()
        ->check(carom::wholeNumber("a level", 1, carom::DataManager::TotalLevel));
    solve->add_option("--weapon", options.weapon, "the weapon tried, or all the level gives shots for (the default)")
        ->check(CLI::IsMember({"gun", "bazooka", "grenade", "all"}));
    solve->add_option("--steps", options.steps, "aims over the arc (the full turn unless --arc; 720 over the turn: every half degree)")
        ->check(carom::wholeNumber("a number of aims", 1, 36000));
    solve->add_option("--positions", options.positions,
                      "standing places: the start, then half a second's walk left and right, and so on")
        ->check(carom::wholeNumber("a number of places", 1, 15));
    // The range applies to each value given, so one bad wait refuses the whole command.
    solve->add_option("--wait", options.waits, "seconds to wait before the first shot, each tried (default 0)")
        ->check(CLI::Range(0.0f, 60.0f));
    solve->add_option("--reach", options.reaches,
                      "how far from the shoulder grenade throws are let go, each tried (default 1.5, which drops "
                      "the grenade at the muzzle, and 3)")
        ->check(CLI::Range(0.2f, 10.0f));
    // Taking both ends as one option means neither can be given alone. expected(2) makes the parse
    // fail on a single value, which is what lets the callback read arc[0] and arc[1] without
    // testing the size.
    solve->add_option_function<std::vector<float>>(
             "--arc",
             [&options](const std::vector<float>& arc) {
                 options.fromAngle = arc[0];
                 options.toAngle = arc[1];
             },
             "aim only from FROM to TO degrees (0 to the right, counter-clockwise), both ends tried")
        ->expected(2)
        ->type_name("FROM TO");
    solve->add_option("--jobs", options.jobs, "processes trying at once (default: one per core)")
        ->check(carom::wholeNumber("a number of processes", 1, 256));
    solve->add_option("--write", options.write, "write the best plan found as a recorded solution to this file");
    return solve;
}

// The log goes to its file, and to stderr as `verbose` asks. A file that cannot be written costs
// the run its log, not the run.
void startLog(const std::string& logPath, bool verbose) {
    // Set before the file is opened, so that the error about a file that will not open is echoed
    // to stderr, the one place left for it.
    carom::Log::setEcho(verbose ? carom::Log::Echo::Everything : carom::Log::Echo::Errors);
    const std::string path = logPath.empty() ? carom::defaultLogPath() : logPath;
    if (std::string why; !carom::Log::openFile(path, why))
        carom::Log::error("cannot open log file: " + path + " (" + why + "); this run keeps no log");
}

// Every mistake on the command line is one line on stderr.
std::string oneLine(const CLI::App*, const CLI::Error& error) {
    // CLI11 fixes this signature and passes the app as well, which the message does not need.
    return std::string(error.what()) + " (carom --help lists the options)\n";
}

}  // namespace

// Declares the options, parses them, then takes one of two ways. A subcommand runs with the shared
// registry and returns its exit code before the player's store is opened. Without one, play sets
// up its globals in order: assets, the level test, the store, the start options, then runPlay. The
// option variables live here because CLI11 keeps references to them until the parse is over.
int main(int argc, char** argv) {
    CLI::App app{"Carom: a physics shooting puzzle"};
    carom::PlayOptions play;
    StartOptions start;
    std::string logPath;
    bool verbose = false;
    // The default is not put through the ExistingDirectory check below, which looks at a folder
    // given on the command line.
    std::string assetDir = carom::Assets::defaultRoot().string();
    carom::addPlayOptions(app, play);
    app.add_option("--level", start.level, "start on this level")
        ->check(carom::wholeNumber("a level", 1, carom::DataManager::TotalLevel));
    app.add_flag("--unlock-all", start.unlockAll, "open every level");
    app.add_flag("--no-ads", start.noAds, "switch advertising off");
    app.add_option("--log", logPath,
                   "write the log to this file instead of $XDG_STATE_HOME/carom/carom.log (the run before "
                   "is kept as FILE.1)");
    app.add_flag("--verbose", verbose, "also print every log line on standard error");
    app.add_option("--assets", assetDir, "the asset folder")->check(CLI::ExistingDirectory);
    // Empty means the assets' own levels. The folder goes to check-levels, solve and play;
    // sandbox, soak and preview are not handed it.
    std::string levels;
    app.add_option("--levels", levels, "play the Level_N templates of this folder instead of the assets' own")
        ->check(CLI::ExistingDirectory);
    // Options of the command also work after a subcommand ("carom check-assets --assets DIR").
    app.fallthrough();
    // The subcommand pointers are owned by `app`. Dereferenced after the parse, they convert to
    // true if that subcommand was on the command line.
    CLI::App* checkAssets =
        app.add_subcommand("check-assets", "load every template and sound and report every error");
    CLI::App* sandbox = app.add_subcommand("sandbox", "run a scene headless and print its physics events");
    std::string sandboxScene;
    int sandboxTicks = 120;
    sandbox->add_option("--scene", sandboxScene, "the scene template, under the asset root")->required();
    sandbox->add_option("--ticks", sandboxTicks, "ticks to run")
        ->check(carom::wholeNumber("a number of ticks", 0, carom::kMostTicks));
    CLI::App* checkLevels = app.add_subcommand("check-levels", "replay every recorded level solution headless");
    std::string solutions = CAROM_LEVEL_SOLUTIONS;
    checkLevels->add_option("--solutions", solutions, "the folder of *.replay solutions")
        ->check(CLI::ExistingDirectory);
    carom::SoakOptions soakOptions;
    CLI::App* soak = addSoak(app, soakOptions);
    carom::SolveOptions solveOptions;
    CLI::App* solve = addSolve(app, solveOptions);
    // The picture options of play (--screenshot, --window) serve the preview too.
    CLI::App* preview =
        app.add_subcommand("preview", "write a picture of a level at its first settled frame (--screenshot FILE)");
    // The argument is required, so the 1 is replaced before use. The local has the same name as
    // the function carom::previewLevel, which is why the call below must be qualified.
    int previewLevel = 1;
    preview->add_option("level", previewLevel, "the level")
        ->required()
        ->check(carom::wholeNumber("a level", 1, carom::DataManager::TotalLevel));
    CLI::App* sheet = app.add_subcommand("contact-sheet", "put pictures side by side in one, each under its label");
    std::vector<std::string> sheetPictures;
    std::string sheetFile;
    int sheetColumns = 5;
    int sheetCellWidth = 180;
    sheet->add_option("pictures", sheetPictures, "the PNG pictures, in order")->required()->check(CLI::ExistingFile);
    sheet->add_option("--out", sheetFile, "the sheet's PNG file")->required();
    sheet->add_option("--columns", sheetColumns, "pictures in a row")->check(carom::wholeNumber("a number of columns", 1, 50));
    sheet->add_option("--cell-width", sheetCellWidth, "each picture's width on the sheet, in pixels")
        ->check(carom::wholeNumber("a width", 16, 2048));
    // Must be set before the parse, whose errors are printed through it.
    app.failure_message(oneLine);
    // On a mistake, and also for --help, this macro prints and returns from main, so neither the
    // log nor the store has been touched by then.
    CLI11_PARSE(app, argc, argv);

    // Waits for the parse, which supplies both the path and the verbosity.
    startLog(logPath, verbose);
    // Assets is handed this registry further down, so it is declared first and destroyed last.
    carom::ComponentRegistry registry;
    carom::registerAllComponents(registry);
    // Any result but 0 becomes 1. An exit status keeps eight bits on POSIX systems, so a result of
    // 256 passed straight on would read as success.
    if (*checkAssets) return carom::checkAssets(assetDir, registry, std::cout) == 0 ? 0 : 1;
    if (*checkLevels) return carom::checkLevels(assetDir, registry, solutions, std::cout, levels) == 0 ? 0 : 1;
    if (*sandbox) return carom::runSandbox(assetDir, registry, sandboxScene, sandboxTicks, std::cout);
    if (*soak) return carom::soakCommand(assetDir, registry, soakOptions, std::cout);
    if (*preview) {
        // Tested by hand because --screenshot is shared with play, where it is optional, so the
        // option itself cannot be marked required.
        if (play.screenshot.empty()) {
            std::cerr << "preview: --screenshot FILE is required (carom --help lists the options)\n";
            return 1;
        }
        // The size is that of --window, or 540 by 960 without it.
        return carom::previewLevel(assetDir, registry, previewLevel, play.width, play.height, play.screenshot);
    }
    if (*sheet) return carom::contactSheet(assetDir, sheetPictures, sheetColumns, sheetCellWidth, sheetFile, std::cerr);
    if (*solve) {
        // --levels belongs to the main command, not to solve, so its value is carried over once
        // the parse has filled it in.
        solveOptions.levels = levels;
        return carom::solveLevel(assetDir, registry, solveOptions, std::cout, std::cerr);
    }

    carom::Assets assets(assetDir, registry);
    // Mounted before the level test below, so that --level is judged by the folder that will be
    // played.
    if (!levels.empty()) assets.mount("Levels", levels);
    carom::Assets::setCurrent(&assets);
    // A level that is not there is refused before anything is stored.
    if (start.level > 0 && !carom::LevelCatalog::loads(start.level)) {
        carom::Log::error(
            "--level " + std::to_string(start.level) + ": " + carom::LevelCatalog::pathOf(start.level) +
            " is missing or broken; the levels here are 1 to " + std::to_string(carom::LevelCatalog::last()));
        // `assets` is a local that ends with this return, and the current pointer must not outlast
        // it.
        carom::Assets::setCurrent(nullptr);
        return 1;
    }
    // Owned here for the whole run, while Prefs gets a bare pointer. An empty --store means the
    // default path.
    std::unique_ptr<carom::Store> store =
        carom::Store::open(play.store.empty() ? carom::defaultStorePath() : play.store);
    // Must come before applyStart, whose levels are to be recorded in this store.
    carom::Prefs::use(store.get());
    // Sounds made on an earlier start are read back, and tunes are made while the first frames draw.
    carom::ClipLibrary::shared().useCache(carom::defaultCacheFolder());
    carom::ClipLibrary::shared().makeTunesInBackground(true);
    applyStart(start);
    // Kept in a variable so that the global pointers can be cleared before returning.
    int code = carom::runPlay(play);
    // Both pointers lead to locals of main, so they are dropped before `store` and `assets` are
    // destroyed.
    carom::Assets::setCurrent(nullptr);
    carom::Prefs::use(nullptr);
    return code;
}
