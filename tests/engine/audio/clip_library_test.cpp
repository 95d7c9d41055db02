#include "engine/audio/clip_library.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "loopback_fixture.h"
#include "sound_root.h"

namespace carom {
namespace {

// A short beep: 0.05 s of decay with the default attack and release around it.
const char* const kShortBeep =
    R"({"type": "effect", "layers": [{"wave": "sine", "frequency": 880, "envelope": {"decay": 0.05}}]})";
constexpr float kShortBeepLength = 0.052f;

TEST(ClipLibrary, ReadsTheDefinitionsOfTheCurrentAssetRootAndNoOther) {
    LogCapture log;
    const std::shared_ptr<const AudioClip> builtIn = ClipLibrary::shared().get("Audio/hitWall");
    ASSERT_NE(builtIn, nullptr);
    ASSERT_GT(builtIn->length(), kShortBeepLength + 0.05f);
    {
        test::SoundRoot root;
        root.write("Audio/hitWall", kShortBeep);
        root.write("Audio/onlyHere", kShortBeep);
        EXPECT_EQ(ClipLibrary::root().dir(), root.files().dir());
        const std::shared_ptr<const AudioClip> own = ClipLibrary::shared().get("Audio/hitWall");
        ASSERT_NE(own, nullptr);
        EXPECT_NEAR(own->length(), kShortBeepLength, 0.001f);
        ASSERT_NE(ClipLibrary::shared().get("Audio/onlyHere"), nullptr);
        // A sound the root does not have is missing, though the source tree has it.
        EXPECT_EQ(ClipLibrary::shared().get("Audio/gunShot"), nullptr);
        EXPECT_EQ(log.lines(), std::vector<std::string>{"Audio/gunShot.json: no such sound definition"});
    }
    // Back on the source tree's folder, its own clips come back.
    ASSERT_NE(ClipLibrary::shared().get("Audio/hitWall"), nullptr);
    EXPECT_FLOAT_EQ(ClipLibrary::shared().get("Audio/hitWall")->length(), builtIn->length());
    EXPECT_NE(ClipLibrary::shared().get("Audio/gunShot"), nullptr);
    EXPECT_EQ(ClipLibrary::shared().get("Audio/onlyHere"), nullptr);
    EXPECT_EQ(log.lines().size(), 2u);
}

class ClipLibraryPlay : public LoopbackTest {};

TEST_F(ClipLibraryPlay, ABrokenDefinitionOfTheRootIsReportedOnceAndPlaysSilence) {
    test::SoundRoot root;
    root.write("Audio/hitWall", R"({"type": "effect", "layers": [{"wave": "sine"}]})");
    AudioSource& source = scene.createEntity("Speaker").addComponent<AudioSource>();
    source.setClip({"Audio/hitWall"});
    LogCapture log;
    source.play();
    source.playOneShot({"Audio/hitWall"});
    ticks(2);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(peakOf(tickMix(1)), 0.0f);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Audio/hitWall.json: layers[0].frequency: missing"});
}

}  // namespace
}  // namespace carom
