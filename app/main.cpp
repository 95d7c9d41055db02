// The `carom` command: plays the game, and hosts the checking tools.
#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "engine/assets/assets.h"
#include "engine/assets/registry.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "tools/all_components.h"
#include "tools/check_assets.h"

int main(int argc, char** argv) {
    CLI::App app{"Carom: a physics shooting puzzle"};
    bool headless = false;
    int ticks = 600;
    std::string logPath;
    std::string assetDir = carom::Assets::defaultRoot().string();
    app.add_flag("--headless", headless, "run without a window");
    app.add_option("--ticks", ticks, "ticks to run headless before stopping")->check(CLI::NonNegativeNumber);
    app.add_option("--log", logPath, "also write the log to this file");
    app.add_option("--assets", assetDir, "the asset folder")->check(CLI::ExistingDirectory);
    // Options of the command also work after a subcommand ("carom check-assets --assets DIR").
    app.fallthrough();
    CLI::App* checkAssets = app.add_subcommand("check-assets", "load every template and report every error");
    CLI11_PARSE(app, argc, argv);

    if (!logPath.empty() && !carom::Log::openFile(logPath)) {
        carom::Log::line("cannot open log file: " + logPath);
        return 1;
    }
    carom::ComponentRegistry registry;
    carom::registerAllComponents(registry);
    if (*checkAssets) return carom::checkAssets(assetDir, registry, std::cout) == 0 ? 0 : 1;

    carom::Assets assets(assetDir, registry);
    carom::Assets::setCurrent(&assets);
    carom::Log::line("Carom has no window yet: running headless");
    carom::Scene scene;
    assets.settings().applyLayers(scene.layers());
    for (int i = 0; i < ticks; ++i) scene.tick();
    carom::Log::line("ran " + std::to_string(ticks) + " ticks");
    return 0;
}
