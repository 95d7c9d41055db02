// The interface demo's cost per tick with a finger dragging its list (layout, hit tests, scrolling
// and row recycling), and the cost of turning it into a frame's draw list (shapes, fills, text);
// then the game screen on level 1 as a window shows it: its interface laid out and painted once
// per frame.
#include <benchmark/benchmark.h>

#include "bench/count_frames.h"
#include "bench/game_screen_run.h"
#include "demo/demo_registry.h"
#include "engine/assets/assets.h"
#include "engine/assets/registry.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_registry.h"
#include "engine/render/scene_drawer.h"
#include "engine/render/screen.h"
#include "engine/render/screen_overlay.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_registry.h"

namespace {

struct Demo {
    Demo() {
        carom::registerRenderComponents(registry);
        carom::registerUiComponents(registry);
        carom::registerDemoComponents(registry);
        carom::Assets::setCurrent(&assets);
        carom::Screen::setSize(1080, 1920);
        assets.instantiate(scene, "Scenes/UiDemo");
        scene.tick();
    }
    ~Demo() { carom::Assets::setCurrent(nullptr); }
    carom::ComponentRegistry registry;
    carom::Assets assets{carom::Assets::defaultRoot(), registry};
    carom::Scene scene;
};

void BM_UiDemoTickWhileDragging(benchmark::State& state) {
    Demo demo;
    carom::Input& input = demo.scene.system<carom::Input>();
    input.queue(carom::PointerEvent{carom::PointerAction::Down, {540, 1500}});
    demo.scene.tick();
    float y = 1500, step = -12;
    for (auto _ : state) {
        // Back and forth over the list, so rows keep scrolling in and out of sight.
        if (y < 900 || y > 1500) step = -step;
        y += step;
        input.queue(carom::PointerEvent{carom::PointerAction::Move, {540, y}});
        demo.scene.tick();
    }
    state.counters["ticks/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_UiDemoTickWhileDragging);

void BM_UiDemoDrawList(benchmark::State& state) {
    Demo demo;
    carom::SpriteLibrary sprites(demo.assets.root());
    carom::DrawList list;
    for (auto _ : state) carom::drawScene(demo.scene, 1080 * 4, 1920 * 4, sprites, list);
    carom::bench::countFrames(state);
}
BENCHMARK(BM_UiDemoDrawList);

constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;

// The event system's step with no pointer about is the layout pass alone.
void layOut(carom::Scene& scene) { scene.system<carom::EventSystem>().step(0); }

void paint(carom::Scene& scene, carom::SpriteLibrary& sprites, carom::DrawList& list) {
    list.clear();
    carom::drawScreenOverlays(scene, kWindowWidth, kWindowHeight, sprites, list);
}

void BM_GameScreenLayout(benchmark::State& state) {
    carom::bench::GameScreenRun run(kWindowWidth, kWindowHeight);
    for (auto _ : state) layOut(run.scene());
    carom::bench::countFrames(state);
}
BENCHMARK(BM_GameScreenLayout);

void BM_GameScreenPaint(benchmark::State& state) {
    carom::bench::GameScreenRun run(kWindowWidth, kWindowHeight);
    carom::SpriteLibrary sprites(run.assets().root());
    carom::DrawList list;
    for (auto _ : state) paint(run.scene(), sprites, list);
    carom::bench::countFrames(state);
}
BENCHMARK(BM_GameScreenPaint);

void BM_GameScreenLayoutAndPaint(benchmark::State& state) {
    carom::bench::GameScreenRun run(kWindowWidth, kWindowHeight);
    carom::SpriteLibrary sprites(run.assets().root());
    carom::DrawList list;
    for (auto _ : state) {
        layOut(run.scene());
        paint(run.scene(), sprites, list);
    }
    carom::bench::countFrames(state);
}
BENCHMARK(BM_GameScreenLayoutAndPaint);

}  // namespace
