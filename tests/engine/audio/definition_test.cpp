/*
 * Pins down the exact messages given for bad sound definitions and the rules for loading good
 * ones. Each test writes definitions into a temporary asset root, asks the shared library for a
 * clip and compares the captured log lines. A definition that fails gives a null clip and one line
 * naming the file and, where there is one, the field. Checking a whole root is a separate path
 * that returns its messages instead of logging them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/clip_library.h"
#include "engine/core/log.h"
#include "sound_root.h"

namespace carom {
namespace {

// A minimal definition that loads, for the tests that need a success.
const char* const kGoodEffect =
    R"({"type": "effect", "layers": [{"wave": "sine", "frequency": 440, "envelope": {"decay": 0.1}}]})";

struct Broken {
    const char* text;
    const char* error;  // what follows "Audio/broken.json: "
};

TEST(Definition, ABrokenDefinitionNamesTheFileAndTheField) {
    // Only the first problem found is reported: the tempo and bars cases also have empty tracks,
    // yet the message is about the earlier field. Array indexes count from 0 but pattern steps
    // from 1, so H2 in "C2 . H2 ." is step 3 of tracks[0]. One bar has 16 steps, which 3 does not
    // divide. With four beats to the bar, a bar at tempo 30 lasts 8 seconds, so 256 bars would
    // take 2048, far past the limit of 180.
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
        // Text from the file reaches the line escaped, so it cannot drive the terminal.
        {R"({"type": "effect", "layers": [{"wave": "noise"}], "\u001b[2J": 1})", "\\u001b[2J: unknown field"},
        {R"({"type": "effect", "seed": ["\u001b[31m\u007f"], "layers": [{"wave": "noise"}]})",
         "seed: expected a whole number, got [\"\\u001b[31m\\u007f\"]"},
        {R"({"type": "music", "tracks": [{"instrument": "\u009b2J", "pattern": "C4"}]})",
         "tracks[0].instrument: unknown instrument \"\\u009b2J\" "
         "(expected bass, lead, pad, pluck, bell, kick, snare, hat, openHat)"},
    };
    for (const Broken& c : cases) {
        test::SoundRoot root;  // a folder of its own, so the last case's clip is forgotten
        root.write("Audio/broken", c.text);
        LogCapture log;
        EXPECT_EQ(ClipLibrary::shared().get("Audio/broken"), nullptr) << c.text;
        // Comparing the whole list also fails the case if a second line is logged.
        EXPECT_EQ(log.lines(), std::vector<std::string>{std::string("Audio/broken.json: ") + c.error});
    }
}

TEST(Definition, AFileThatIsNotJsonGivesTheParsersLineAndColumn) {
    test::SoundRoot root;
    // The newline puts the stray brace on the second line, which is the line the message must
    // name.
    root.write("Audio/garbled", "{\"type\": \"effect\",\n  \"layers\": [}");
    LogCapture log;
    EXPECT_EQ(ClipLibrary::shared().get("Audio/garbled"), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    // rfind with position 0 matches only at the start, so this is a prefix test; the column and
    // the parser's own wording are left open.
    EXPECT_EQ(log.lines()[0].rfind("Audio/garbled.json: parse error at line 2, column", 0), 0u)
        << log.lines()[0];
}

TEST(Definition, APathLeavingTheAssetFolderIsRefused) {
    test::SoundRoot root;
    LogCapture log;
    // A refused path gives null just as a missing definition does; only the logged line tells them
    // apart.
    EXPECT_EQ(ClipLibrary::shared().get("../Audio/secret"), nullptr);
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{"asset path \"../Audio/secret\" refused: \"..\" segment"});
}

TEST(Definition, CheckingEverythingGoesOnPastABrokenDefinitionAndLogsNothing) {
    test::SoundRoot root;
    root.write("Audio/a_broken", R"({"type": "effect", "layers": [{"wave": "sine", "frequency": -5}]})");
    root.write("Audio/b_good", kGoodEffect);
    root.write("Audio/Music/c_good",
               R"({"type": "music", "bars": 1, "tracks": [{"instrument": "kick", "pattern": "x . . ."}]})");
    root.write("Audio/Music/d_broken", R"({"type": "music", "tempo": 0, "tracks": []})");
    LogCapture log;
    // Paths are in byte order, where capitals come before small letters, so Audio/Music sorts
    // ahead of Audio/a_broken.
    const std::vector<std::string> expected = {
        "Audio/Music/d_broken.json: tempo: 0 is out of range (30 to 300)",
        "Audio/a_broken.json: layers[0].frequency: -5 is out of range (1 to 20000)"};
    // The check returns both failures, so the first one does not stop it, and the good definitions
    // leave no entry.
    EXPECT_EQ(ClipLibrary::check(ClipLibrary::root()), expected);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(ClipLibrary::definitionPaths(ClipLibrary::root()),
              (std::vector<std::string>{"Audio/Music/c_good", "Audio/Music/d_broken", "Audio/a_broken",
                                        "Audio/b_good"}));
    ASSERT_NE(ClipLibrary::shared().get("Audio/b_good"), nullptr);
    ASSERT_NE(ClipLibrary::shared().get("Audio/Music/c_good"), nullptr);
    // The definition says nothing of channels: a tune comes out in stereo.
    EXPECT_EQ(ClipLibrary::shared().get("Audio/Music/c_good")->channels, 2);
    // The game's own load reports the broken one, once.
    EXPECT_EQ(ClipLibrary::shared().get("Audio/a_broken"), nullptr);
    EXPECT_EQ(ClipLibrary::shared().get("Audio/a_broken"), nullptr);
    // Two loads of a_broken give one line, and the earlier check did not use that report up. The
    // broken tune is absent because nothing here loads it.
    EXPECT_EQ(log.lines(), std::vector<std::string>{expected[1]});
}

TEST(Definition, AClipIsMadeOnceAndSharedByEveryone) {
    test::SoundRoot root;
    root.write("Audio/beep", kGoodEffect);
    // Asks through a ClipRef, while the last line of the test asks with a plain path; both must
    // reach one clip.
    auto first = ClipLibrary::shared().get(ClipRef{"Audio/beep"});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "Audio/beep");
    EXPECT_NEAR(first->length(), 0.102f, 0.001f);  // the default attack and release around the decay
    // Pointers are compared, so an equal clip made a second time would fail.
    EXPECT_EQ(ClipLibrary::shared().get("Audio/beep"), first);
}

}  // namespace
}  // namespace carom
