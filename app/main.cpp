// The `carom` command: plays the game, and hosts the checking tools.
#include <CLI/CLI.hpp>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene.h"

int main(int argc, char** argv) {
    CLI::App app{"Carom: a physics shooting puzzle"};
    bool headless = false;
    int ticks = 600;
    std::string logPath;
    app.add_flag("--headless", headless, "run without a window");
    app.add_option("--ticks", ticks, "ticks to run headless before stopping")->check(CLI::NonNegativeNumber);
    app.add_option("--log", logPath, "also write the log to this file");
    CLI11_PARSE(app, argc, argv);

    if (!logPath.empty() && !carom::Log::openFile(logPath)) {
        carom::Log::line("cannot open log file: " + logPath);
        return 1;
    }
    carom::Log::line("Carom has no window yet: running headless");
    carom::Scene scene;
    for (int i = 0; i < ticks; ++i) scene.tick();
    carom::Log::line("ran " + std::to_string(ticks) + " ticks");
    return 0;
}
