/*
 * Builds audio sources from template files and checks the fields they receive and the errors that
 * bad fields cause. Each test passes its fields to speaker, which writes the template, has Assets
 * check it and instantiates it only when no error was found. The resulting entity is left in root.
 */
#include "engine/audio/audio_registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/registry.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"

namespace carom {
namespace {

// A template with an audio source, read by the real loader from a throwaway asset folder.
class AudioRegistryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        registerAudioComponents(registry);
        // The test's name is part of the folder's, so tests of this fixture run at the same time
        // in separate processes do not share files.
        dir = std::filesystem::temp_directory_path() /
              ("carom_audio_registry_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir / "Audio");
        // A small but complete sound definition, so that a reference to "Audio/beep" resolves.
        std::ofstream(dir / "Audio" / "beep.json")
            << R"({"type": "effect", "layers": [{"wave": "sine", "frequency": 440}]})";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Takes the fields as bare JSON members, such as "volume": 1.5, and puts them after the type.
    // Returns the errors found by the check, empty if the entity was made.
    std::vector<std::string> speaker(const std::string& fields) {
        std::ofstream(dir / "Speaker.json")
            << R"({"name": "Speaker", "components": [{"type": "AudioSource", )" + fields + "}]}";
        // Made on each call, after the template is written and its stream closed, so nothing read
        // by an earlier call is carried over.
        Assets assets(dir, registry);
        std::vector<std::string> errors = assets.check("Speaker");
        if (errors.empty()) root = assets.instantiate(scene, "Speaker");
        return errors;
    }

    ComponentRegistry registry;
    std::filesystem::path dir;
    Scene scene;
    Entity* root = nullptr;
};

TEST_F(AudioRegistryTest, AnAudioSourceIsBuiltFromData) {
    ASSERT_EQ(speaker(R"("clip": "Audio/beep", "volume": 0.7, "pitch": 1.2, "loop": true, "playOnStart": true,
                         "mixerGroup": "Music")"),
              std::vector<std::string>{});
    // root stays null if instantiate fails even though the check found nothing.
    ASSERT_NE(root, nullptr);
    AudioSource* s = root->getComponent<AudioSource>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->clip().path, "Audio/beep");
    EXPECT_FLOAT_EQ(s->volume(), 0.7f);
    EXPECT_FLOAT_EQ(s->pitch(), 1.2f);
    EXPECT_TRUE(s->loop());
    EXPECT_TRUE(s->playOnStart());
    EXPECT_EQ(s->mixerGroup(), "Music");
}

TEST_F(AudioRegistryTest, BadAudioFieldsAreDataErrors) {
    // Each case has one fault and gives only the telling part of the message, which is looked for
    // inside the longer line.
    const std::pair<const char*, const char*> cases[] = {
        {R"("mixerGroup": "Voices")", "unknown mixer group \"Voices\" (expected Master, Music, Sound)"},
        {R"("volume": 1.5)", "field \"volume\": 1.5 is out of range (0 to 1)"},
        {R"("pitch": -1)", "field \"pitch\": -1 is out of range (0 to 10)"},
        {R"("clip": "Audio/noSuchSound")", "no file Audio/noSuchSound.json"},
    };
    for (const auto& [fields, error] : cases) {
        // Every round overwrites the same Speaker.json, which is why all the errors name that
        // file.
        std::vector<std::string> errors = speaker(fields);
        // One bad field must give one error, and errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u) << fields;
        EXPECT_NE(errors[0].find(error), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("Speaker.json"), std::string::npos) << errors[0];
    }
}

}  // namespace
}  // namespace carom
