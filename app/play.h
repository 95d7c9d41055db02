#pragma once

#include <string>

#include "engine/platform/renderer_choice.h"

namespace CLI {
class App;
}

namespace carom {

// The most ticks a run may be asked for: over four hours of game time.
constexpr int kMostTicks = 1000000;

// What `carom` plays and how.
struct PlayOptions {
    bool headless = false;
    // Ticks to run before stopping; -1: until the window closes (headless: 600).
    int ticks = -1;
    // A PNG of the frame after the ticks, in a window or headless.
    std::string screenshot;
    // The window, or the headless picture, in pixels.
    int width = 540;
    int height = 960;
    // Scripted pointer input (engine/input/replay.h describes the format).
    std::string replay;
    // The template played, a resource path under the asset root.
    std::string scene = "Scenes/MainHome";
    // The store file; carried for the saved progress.
    std::string store;
    // A wave file for the sound of the run: mixed with no sound card, one tick of sound per tick.
    std::string audioOut;
    // Which of SDL's renderers draws the window.
    RendererOption renderer = RendererOption::Auto;
    // Print the frame and tick times at the end.
    bool stats = false;
};

// Adds --headless, --ticks N, --screenshot FILE, --window WxH, --replay FILE, --scene PATH,
// --store PATH, --audio-out FILE, --renderer auto|gl|software and --stats to the command.
void addPlayOptions(CLI::App& app, PlayOptions& options);

// Plays: opens the window (or the headless picture), loads the scene template through the
// current Assets (Assets::current(), or one of its own at the default root), runs, writes the
// screenshot. Returns the exit code: 0, or 1 after a log line saying what went wrong (headless,
// that includes a level the game screen could not load).
int runPlay(const PlayOptions& options);

}  // namespace carom
