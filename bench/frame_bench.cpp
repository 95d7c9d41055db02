// Frames of the game screen drawn into memory, at the window's size and at twice it: level 1,
// and level 1 under the settings popup (the popup with the most widgets). Each as the game plays
// it (a tick, then the frame, of which only what changed is drawn: the player's and enemies' idle
// animations) and drawn whole (as a first frame or after a resize). Then a start from nothing to
// the first frame on screen.
#include <benchmark/benchmark.h>

#include "bench/count_frames.h"
#include "bench/game_screen_run.h"
#include "engine/audio/clip_library.h"
#include "engine/render/offscreen_target.h"

namespace {

constexpr const char* kSettingsButton = "MainHome/Canvas/panel_Top/Setting";
// The popup's opening animation, with room to spare.
constexpr int kPopupTicks = 60;

enum class Drawn { Changed, Whole };

void drawFrames(benchmark::State& state, carom::bench::GameScreenRun& run, Drawn drawn) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    carom::OffscreenTarget target(width, height, run.assets().root());
    target.render(run.scene());
    for (auto _ : state) {
        if (drawn == Drawn::Whole)
            target.redrawAll();
        else
            run.scene().tick();
        target.render(run.scene());
    }
    if (!target.ok()) state.SkipWithError("no offscreen picture");
    carom::bench::countFrames(state);
}

void levelOne(benchmark::State& state, Drawn drawn) {
    carom::bench::GameScreenRun run(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    drawFrames(state, run, drawn);
}

void settingsPopup(benchmark::State& state, Drawn drawn) {
    carom::bench::GameScreenRun run(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    run.tap(kSettingsButton);
    for (int i = 0; i < kPopupTicks; ++i) run.scene().tick();
    drawFrames(state, run, drawn);
}

void BM_FrameLevelOne(benchmark::State& state) { levelOne(state, Drawn::Changed); }
void BM_FrameLevelOneWhole(benchmark::State& state) { levelOne(state, Drawn::Whole); }
void BM_FrameSettingsPopup(benchmark::State& state) { settingsPopup(state, Drawn::Changed); }
void BM_FrameSettingsPopupWhole(benchmark::State& state) { settingsPopup(state, Drawn::Whole); }
BENCHMARK(BM_FrameLevelOne)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameLevelOneWhole)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameSettingsPopup)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameSettingsPopupWhole)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// The game's own start: tunes made on workers, the screen built, one tick, one frame drawn. The
// clips made by the first start stay in memory, so this is a warm start; a cold one is the whole
// process under an empty cache folder.
void BM_StartToFirstFrame(benchmark::State& state) {
    carom::ClipLibrary::shared().makeTunesInBackground(true);
    for (auto _ : state) {
        carom::bench::GameScreenRun run(540, 960, 1, 1);
        carom::OffscreenTarget target(540, 960, run.assets().root());
        target.render(run.scene());
        benchmark::DoNotOptimize(target.picture().argb.data());
    }
    carom::ClipLibrary::shared().makeTunesInBackground(false);
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
