#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_library.h"
#include "engine/core/entity.h"
#include "engine/render/offscreen_target.h"
#include "game/audio/sound_manager.h"
#include "tests/engine/audio/held_tunes.h"
#include "tests/engine/audio/sound_root.h"
#include "tests/game/flow/game_screen.h"

namespace carom {
namespace {

// The game screen starting while its music is still being made, however long that takes: the
// level is played and drawn meanwhile, and the music starts once it is made.
TEST(GameStart, TheFirstFramesAreDrawnBeforeTheMusicIsMadeAndTheMusicStartsOnceItIs) {
    // Heard live, as in a window: a capture would wait for the music instead.
    AudioDevice::reopen(AudioDevice::Output::Loopback);
    {
        // The library keeps one root's clips: music an earlier test of this process made is
        // forgotten once another root has been used.
        test::SoundRoot elsewhere;
        elsewhere.write("Audio/beep", R"({"type": "effect", "layers": [{"wave": "noise"}]})");
        ASSERT_NE(ClipLibrary::shared().get("Audio/beep"), nullptr);
    }
    test::HeldTunes held;
    test::GameScreen game;
    game.start();
    ASSERT_NE(game.level(), nullptr) << "the level is on screen";
    ASSERT_NE(SoundManager::instance, nullptr);
    AudioSource* music = SoundManager::instance->backgroundSound->getComponent<AudioSource>();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->waiting());
    OffscreenTarget frame(135, 240, Assets::current()->root());
    frame.render(game.scene());
    EXPECT_FALSE(frame.picture().empty());

    held.release();
    ASSERT_NE(ClipLibrary::shared().get(music->clip()), nullptr);
    game.ticks(1);
    EXPECT_FALSE(music->waiting());
    EXPECT_TRUE(music->isPlaying());
    game.seconds(0.5f);
    EXPECT_NEAR(music->time(), 0.5f, 0.05f);
}

}  // namespace
}  // namespace carom
