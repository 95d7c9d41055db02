// Fuzz target: any bytes as the text of a replay, read, and what reads played into a scene's
// input for a few ticks. Run with the project's driver (fuzz_replay, tests/fuzz/fuzz_driver.h), or
// with libFuzzer: build with clang and -DCAROM_FUZZ=ON, then ./fuzz_replay_libfuzzer tests/levels
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/input/replay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        carom::Replay replay = carom::Replay::parse(text, "fuzz.replay");
        carom::Scene scene;
        // World points become screen points as a 60-pixels-a-unit camera would make them.
        scene.system<carom::Input>().play(std::move(replay), [](carom::Vec2 p) { return p * 60; });
        for (int i = 0; i < 4; ++i) scene.tick();
    } catch (const carom::ReplayError&) {
        return -1;
    }
    return 0;
}
