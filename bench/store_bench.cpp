// Cost of one durable write and one read of the saved progress, on a file store in /tmp.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/store/store.h"
#include "tests/engine/store/temp_dir.h"

namespace {

void BM_StoreWriteInt(benchmark::State& state) {
    carom::TempDir dir;
    auto store = carom::Store::open(dir.file("carom.db"));
    int i = 0;
    for (auto _ : state) store->setInt("CURRENT_LEVEL", ++i);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StoreWriteInt);

void BM_StoreReadInt(benchmark::State& state) {
    carom::TempDir dir;
    auto store = carom::Store::open(dir.file("carom.db"));
    for (int n = 0; n < 55; ++n) store->setInt("lv" + std::to_string(n + 1), n % 4);
    int sum = 0;
    for (auto _ : state) benchmark::DoNotOptimize(sum += store->getInt("lv30", 0));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StoreReadInt);

}  // namespace
