#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/audio/clip_library.h"
#include "engine/core/log.h"

namespace carom {
namespace {

// A throwaway asset folder for the library to read definitions from.
class DefinitionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("carom_audio_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "Audio");
        ClipLibrary::shared().setRoot(AssetRoot(dir));
    }
    void TearDown() override {
        ClipLibrary::shared().setRoot(AssetRoot(Assets::defaultRoot()));
        std::filesystem::remove_all(dir);
    }
    void write(const std::string& path, const std::string& text) {
        std::ofstream(dir / (path + ".json")) << text;
    }

    std::filesystem::path dir;
};

const char* const kGoodEffect =
    R"({"type": "effect", "layers": [{"wave": "sine", "frequency": 440, "envelope": {"decay": 0.1}}]})";

struct Broken {
    const char* text;
    const char* error;  // what follows "Audio/broken.json: "
};

TEST_F(DefinitionTest, ABrokenDefinitionNamesTheFileAndTheField) {
    const Broken cases[] = {
        {R"({"type": "effect", "layers": [{"wave": "sqare", "frequency": 440}]})",
         "layers[0].wave: unknown waveform \"sqare\" (expected sine, square, triangle, saw or noise)"},
        {R"({"type": "effect", "layers": [{"wave": "sine"}]})", "layers[0].frequency: missing"},
        {R"({"type": "effect", "layers": [{"wave": "sine", "frequency": "high"}]})",
         "layers[0].frequency: expected a number, got string"},
        {R"({"type": "effect", "layers": [{"wave": "sine", "frequency": 440, "envelope": {"atack": 0.1}}]})",
         "layers[0].envelope.atack: unknown field"},
        {R"({"type": "effect", "layers": [{"wave": "noise", "envelope": {"decay": -1}}]})",
         "layers[0].envelope.decay: -1 is out of range (0 to 10)"},
        {R"({"type": "effect", "layers": []})", "layers: expected a non-empty array, got array of 0"},
        {R"({"type": "effect", "volume": 0.5, "normalize": 0.5, "layers": [{"wave": "noise"}]})",
         "normalize: give either volume or normalize, not both"},
        {R"({"layers": [{"wave": "noise"}]})", "type: missing"},
        {R"({"type": "song"})", "type: unknown type \"song\" (expected \"effect\" or \"music\")"},
        {R"([1, 2])", "definition: expected an object, got array of 2"},
        {R"({"type": "music", "tempo": 100, "tracks": [{"instrument": "bass", "pattern": "C2 . H2 ."}]})",
         "tracks[0].pattern: step 3: unknown note \"H2\""},
        {R"({"type": "music", "tracks": [{"instrument": "kazoo", "pattern": "C4"}]})",
         "tracks[0].instrument: unknown instrument \"kazoo\" "
         "(expected bass, lead, pad, pluck, bell, kick, snare, hat, openHat)"},
        {R"({"type": "music", "bars": 1, "tracks": [{"instrument": "kick", "pattern": "x . x"}]})",
         "tracks[0].pattern: 3 steps do not fit the tune's 16 a whole number of times"},
        {R"({"type": "music", "tracks": [{"instrument": "kick", "wave": "saw", "pattern": "x"}]})",
         "tracks[0].wave: drums have a fixed sound"},
        {R"({"type": "music", "tempo": 0, "tracks": []})", "tempo: 0 is out of range (30 to 300)"},
        {R"({"type": "music", "tempo": 30, "bars": 256, "tracks": []})",
         "bars: the tune would last more than 180 seconds"},
        {R"({"type": "effect", "layers": [{"wave": "noise"}], "speed": 2})", "speed: unknown field"},
    };
    for (const Broken& c : cases) {
        write("Audio/broken", c.text);
        ClipLibrary::shared().setRoot(AssetRoot(dir));  // forget the last case
        LogCapture log;
        EXPECT_EQ(ClipLibrary::shared().get("Audio/broken"), nullptr) << c.text;
        EXPECT_EQ(log.lines(), std::vector<std::string>{std::string("Audio/broken.json: ") + c.error});
    }
}

TEST_F(DefinitionTest, AFileThatIsNotJsonGivesTheParsersLineAndColumn) {
    write("Audio/garbled", "{\"type\": \"effect\",\n  \"layers\": [}");
    LogCapture log;
    EXPECT_EQ(ClipLibrary::shared().get("Audio/garbled"), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].rfind("Audio/garbled.json: parse error at line 2, column", 0), 0u)
        << log.lines()[0];
}

TEST_F(DefinitionTest, APathLeavingTheAssetFolderIsRefused) {
    LogCapture log;
    EXPECT_EQ(ClipLibrary::shared().get("../Audio/secret"), nullptr);
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{"asset path \"../Audio/secret\" refused: \"..\" segment"});
}

TEST_F(DefinitionTest, LoadingEverythingGoesOnPastABrokenDefinition) {
    write("Audio/a_broken", R"({"type": "effect", "layers": [{"wave": "sine", "frequency": -5}]})");
    write("Audio/b_good", kGoodEffect);
    std::filesystem::create_directories(dir / "Audio" / "Music");
    write("Audio/Music/c_good",
          R"({"type": "music", "bars": 1, "tracks": [{"instrument": "kick", "pattern": "x . . ."}]})");
    LogCapture log;
    std::vector<std::string> errors = ClipLibrary::shared().loadAll();
    const std::string expected = "Audio/a_broken.json: layers[0].frequency: -5 is out of range (1 to 20000)";
    EXPECT_EQ(errors, std::vector<std::string>{expected});
    EXPECT_EQ(log.lines(), std::vector<std::string>{expected});
    EXPECT_EQ(ClipLibrary::shared().definitionPaths(),
              (std::vector<std::string>{"Audio/Music/c_good", "Audio/a_broken", "Audio/b_good"}));
    ASSERT_NE(ClipLibrary::shared().get("Audio/b_good"), nullptr);
    ASSERT_NE(ClipLibrary::shared().get("Audio/Music/c_good"), nullptr);
    EXPECT_EQ(ClipLibrary::shared().get("Audio/Music/c_good")->channels, 2);
    EXPECT_EQ(log.lines().size(), 1u);  // the broken one is not reported again
    EXPECT_EQ(ClipLibrary::shared().get("Audio/a_broken"), nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(DefinitionTest, AClipIsMadeOnceAndSharedByEveryone) {
    write("Audio/beep", kGoodEffect);
    auto first = ClipLibrary::shared().get(ClipRef{"Audio/beep"});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "Audio/beep");
    EXPECT_NEAR(first->length(), 0.102f, 0.001f);  // the default attack and release around the decay
    EXPECT_EQ(ClipLibrary::shared().get("Audio/beep"), first);
}

}  // namespace
}  // namespace carom
