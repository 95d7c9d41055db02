// Ticks per second of a scene of 1,000 entities, each moved by one component, and of the game
// screen standing on each level (interface layout, the level's components, physics).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/game_screen_run.h"
#include "engine/assets/assets.h"
#include "engine/core/component.h"
#include "engine/core/scene.h"

namespace {

class Drift : public carom::Component {
public:
    void onUpdate() override {
        auto& t = transform();
        carom::Vec3 p = t.localPosition();
        p.x += 0.5f * scene().time().deltaTime();
        t.setLocalPosition(p);
    }
};

void BM_TickThousandMovers(benchmark::State& state) {
    carom::Scene scene;
    for (int i = 0; i < 1000; ++i) scene.createEntity("mover").addComponent<Drift>();
    for (auto _ : state) scene.tick();
    state.SetItemsProcessed(state.iterations());
    state.counters["ticks/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TickThousandMovers);

// The level templates there are: Levels/Level_1 upwards, without a gap.
void everyLevel(benchmark::internal::Benchmark* b) {
    const std::filesystem::path levels = carom::Assets::defaultRoot() / "Levels";
    for (int n = 1; std::filesystem::exists(levels / ("Level_" + std::to_string(n) + ".json")); ++n) b->Arg(n);
}

void BM_TickLevel(benchmark::State& state) {
    carom::bench::GameScreenRun run(540, 960, static_cast<int>(state.range(0)));
    for (auto _ : state) run.scene().tick();
    state.counters["ticks/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TickLevel)->Apply(everyLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
