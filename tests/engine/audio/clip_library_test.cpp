/*
 * Exercises the shared clip library from a definition on disk to a finished clip: which asset root
 * it reads, how it reports failures, when it uses the disk cache and which clips it leaves to
 * workers. The library is one object shared by the whole process, so each test changes its
 * surroundings through scoped helpers or a fixture that puts them back. A SoundRoot makes its own
 * folder the current asset root while it lives, and a LogCapture collects the lines logged
 * meanwhile. Many tests count those lines, because a problem should be told once and a success not
 * at all.
 */
#include "engine/audio/clip_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_cache.h"
#include "engine/audio/clip_definition.h"
#include "engine/core/log.h"
#include "held_tunes.h"
#include "loopback_fixture.h"
#include "sound_root.h"

namespace carom {
namespace {

// A short beep: 0.05 s of decay with the default attack and release around it.
const char* const kShortBeep =
    R"({"type": "effect", "layers": [{"wave": "sine", "frequency": 880, "envelope": {"decay": 0.05}}]})";
// The decay of 0.05 s plus 0.002 s for the default attack and release together.
constexpr float kShortBeepLength = 0.052f;
// One bar of bass at 240 beats a minute: a second of stereo.
const char* const kShortTune =
    R"({"type": "music", "tempo": 240, "bars": 1, "tracks": [{"instrument": "bass", "pattern": "C3 - - - G2 - - -"}]})";

TEST(ClipLibrary, ReadsTheDefinitionsOfTheCurrentAssetRootAndNoOther) {
    LogCapture log;
    const std::shared_ptr<const AudioClip> builtIn = ClipLibrary::shared().get("Audio/hitWall");
    ASSERT_NE(builtIn, nullptr);
    // The two definitions of this sound must differ clearly in length, since length is how the
    // checks below tell which one was read.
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
    // Lengths are compared, not pointers, because the library forgets a root's clips when the root
    // changes and may hand out a new object. The old one stays valid through builtIn.
    EXPECT_FLOAT_EQ(ClipLibrary::shared().get("Audio/hitWall")->length(), builtIn->length());
    EXPECT_NE(ClipLibrary::shared().get("Audio/gunShot"), nullptr);
    EXPECT_EQ(ClipLibrary::shared().get("Audio/onlyHere"), nullptr);
    // One line is for gunShot under the temporary root, the other for onlyHere, which the source
    // tree lacks.
    EXPECT_EQ(log.lines().size(), 2u);
}

class ClipLibraryPlay : public LoopbackTest {};

TEST_F(ClipLibraryPlay, ABrokenDefinitionOfTheRootIsReportedOnceAndPlaysSilence) {
    test::SoundRoot root;
    root.write("Audio/hitWall", R"({"type": "effect", "layers": [{"wave": "sine"}]})");
    AudioSource& source = scene.createEntity("Speaker").addComponent<AudioSource>();
    source.setClip({"Audio/hitWall"});
    // Capturing starts after setClip, so the one line expected below has to come from starting the
    // sound, not from naming it.
    LogCapture log;
    source.play();
    // A second way of starting the same broken sound: the failure is remembered, so it adds no
    // second line.
    source.playOneShot({"Audio/hitWall"});
    ticks(2);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(peakOf(tickMix(1)), 0.0f);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Audio/hitWall.json: layers[0].frequency: missing"});
}

// The library keeping clips in a folder of the test's own, as the game keeps them in the user's
// cache. Each start of the game is a fresh asset root (the library forgets the clips of another
// root), holding the same definitions unless a test changes them.
class CachedClipLibrary : public ::testing::Test {
  protected:
    void SetUp() override { ClipLibrary::shared().useCache(folder.dir()); }
    // The shared library outlives the fixture, so it has to let go of the folder here, before the
    // folder member is destroyed.
    void TearDown() override { ClipLibrary::shared().useCache({}); }

    // The clip at `path` as a start of the game with these definitions finds it.
    static std::shared_ptr<const AudioClip> start(const std::string& path, const std::string& definition) {
        // The root ends when this function returns, so the next call is a new start; the returned
        // clip lives on through its shared pointer.
        test::SoundRoot root;
        root.write(path, definition);
        return ClipLibrary::shared().get(path);
    }
    std::shared_ptr<const ClipCache> cache() const {
        std::string error;
        return ClipCache::open(folder.dir(), error);
    }
    // The key comes from the parsed definition alone, so the sound's path plays no part in the
    // file's name.
    std::filesystem::path fileOf(const char* definition) const {
        return cache()->fileOf(ClipCache::keyOf(nlohmann::json::parse(definition)));
    }
    // Every entry in the folder is counted, so a stray file left by a write would show up too.
    std::size_t fileCount() const {
        const auto files = std::filesystem::directory_iterator(cache()->folder());
        return static_cast<std::size_t>(std::distance(begin(files), end(files)));
    }

    test::TempAssets folder;
    // Constructed before SetUp runs, so lines logged while the cache is being set up are captured
    // as well.
    LogCapture log;
};

TEST_F(CachedClipLibrary, TheSecondStartReadsTheClipKeptByTheFirstInsteadOfMakingIt) {
    const std::shared_ptr<const AudioClip> made = start("Audio/beep", kShortBeep);
    ASSERT_NE(made, nullptr);
    // The name given here does not matter, since only samples are compared.
    EXPECT_EQ(made->samples, synthesizeClip(nlohmann::json::parse(kShortBeep), "x").samples);
    ASSERT_TRUE(std::filesystem::exists(fileOf(kShortBeep)));
    EXPECT_EQ(fileCount(), 1u);
    // What the second start plays is whatever the file holds: it was read, not made.
    const AudioClip planted = constantClip(0.5f, 0.01f);
    std::string problem;
    // Another sound is stored under the beep's key. If the second start synthesized the beep, its
    // samples would differ from these and the test would fail.
    ASSERT_TRUE(cache()->write(ClipCache::keyOf(nlohmann::json::parse(kShortBeep)), planted, problem));
    const std::shared_ptr<const AudioClip> read = start("Audio/beep", kShortBeep);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->samples, planted.samples);
    // The name is the path asked for, not the one the planted clip was written with.
    EXPECT_EQ(read->name, "Audio/beep");
    EXPECT_EQ(log.lines(), std::vector<std::string>{});
}

TEST_F(CachedClipLibrary, ADamagedFileIsIgnoredWithOneLineAndWrittenAgain) {
    const std::vector<std::pair<const char*, std::function<void(const std::filesystem::path&)>>> damages = {
        {"is truncated", [](const auto& file) { std::filesystem::resize_file(file, 100); }},
        {"does not match its checksum",
         [](const auto& file) {
             // Opening for both reading and writing keeps the content, so one byte can be
             // overwritten in place; out alone would empty the file.
             std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
             f.seekp(200);
             f.put('\x7f');
         }},
    };
    const std::shared_ptr<const AudioClip> made = start("Audio/beep", kShortBeep);
    ASSERT_NE(made, nullptr);
    const std::filesystem::path file = fileOf(kShortBeep);
    for (const auto& [problem, damage] : damages) {
        // Lines from the pass before are dropped, so each damage has to account for exactly one.
        log.clear();
        damage(file);
        const std::shared_ptr<const AudioClip> again = start("Audio/beep", kShortBeep);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->samples, made->samples) << problem;
        EXPECT_EQ(log.lines(), std::vector<std::string>{"Audio cache: " + file.string() + " " + problem +
                                                        "; made Audio/beep again"});
        std::string readProblem;
        // A successful read proves the file was replaced, which the next pass also relies on: it
        // damages the file written here.
        EXPECT_TRUE(cache()->read(ClipCache::keyOf(nlohmann::json::parse(kShortBeep)), "x", readProblem))
            << "written again: " << readProblem;
    }
}

TEST_F(CachedClipLibrary, AChangedDefinitionIsMadeAfreshBesideTheKeptOne) {
    const char* const higher =
        R"({"type": "effect", "layers": [{"wave": "sine", "frequency": 990, "envelope": {"decay": 0.05}}]})";
    const std::shared_ptr<const AudioClip> first = start("Audio/beep", kShortBeep);
    // Same path, but 990 Hz instead of 880, so the key differs and the clip gets a second file
    // without touching the first.
    const std::shared_ptr<const AudioClip> changed = start("Audio/beep", higher);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->samples, synthesizeClip(nlohmann::json::parse(higher), "x").samples);
    EXPECT_NE(changed->samples, first->samples);
    EXPECT_EQ(fileCount(), 2u);
    EXPECT_EQ(start("Audio/beep", kShortBeep)->samples, first->samples);
    EXPECT_EQ(log.lines(), std::vector<std::string>{});
}

TEST_F(CachedClipLibrary, AFolderThatCannotBeUsedMeansNoCacheAndOneLine) {
    folder.write("carom", "a file where the folder should be");
    const std::filesystem::path blocked = folder.dir() / "carom";
    // Replaces the usable folder given in SetUp. The complaint is made here, once, and not again
    // for the sounds made below.
    ClipLibrary::shared().useCache(blocked);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Audio cache: cannot use " + blocked.string() +
                                                    " (Not a directory); every sound is made afresh"});
    EXPECT_NE(start("Audio/beep", kShortBeep), nullptr);
    EXPECT_NE(start("Audio/beep", kShortBeep), nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(ClipLibraryInTheBackground, ATuneIsLeftToAWorkerWhileEffectsAreMadeAtOnce) {
    test::HeldTunes held;
    test::SoundRoot root;
    root.write("Audio/beep", kShortBeep);
    root.write("Audio/Music/song", kShortTune);
    root.write("Audio/Music/broken", R"({"type": "music", "tracks": []})");
    LogCapture log;
    ClipLibrary& library = ClipLibrary::shared();
    // tryGet has three answers: no value while a worker still has the clip, a null pointer for a
    // definition that failed, and a clip that is ready.
    std::optional<std::shared_ptr<const AudioClip>> beep = library.tryGet("Audio/beep");
    ASSERT_TRUE(beep.has_value());
    EXPECT_NE(*beep, nullptr);
    EXPECT_FALSE(library.tryGet("Audio/Music/song").has_value());
    EXPECT_FALSE(library.tryGet("Audio/Music/song").has_value()) << "held on its worker";
    // A broken tune is told of at once, as every broken definition is.
    std::optional<std::shared_ptr<const AudioClip>> broken = library.tryGet("Audio/Music/broken");
    ASSERT_TRUE(broken.has_value());
    EXPECT_EQ(*broken, nullptr);
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{
                  "Audio/Music/broken.json: tracks: expected a non-empty array, got array of 0"});
    // The gate has to open before get, which must return the finished tune; until then the worker
    // making it is held.
    held.release();
    const std::shared_ptr<const AudioClip> song = library.get("Audio/Music/song");
    ASSERT_NE(song, nullptr);
    EXPECT_EQ(song->samples, synthesizeClip(nlohmann::json::parse(kShortTune), "x").samples);
    // Once the tune is made, tryGet hands out the very same object as get.
    EXPECT_EQ(library.tryGet("Audio/Music/song"), song);
}

}  // namespace
}  // namespace carom
