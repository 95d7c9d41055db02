/*
 * Checks how clips are kept on disk: a written clip reads back bit for bit, a key depends on what
 * a definition says, and each kind of damage gives its own message. Tests that need a working
 * cache open one in a temporary folder through openIn, write under a key and read back under a
 * name chosen by the reader. A failed read returns no value and explains itself in a problem
 * string, which stays empty when there is no file.
 */
#include "engine/audio/clip_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "tests/engine/assets/temp_assets.h"
#include "tests/engine/store/temp_dir.h"

namespace carom {
namespace {

namespace fs = std::filesystem;

// Samples that a lossy format would not keep: tiny, negative, denormal, past full scale.
AudioClip awkwardClip(int channels) {
    AudioClip clip;
    clip.name = "awkward";
    clip.channels = channels;
    for (int i = 0; i < 4001; ++i) clip.samples.push_back(std::sin(static_cast<float>(i) * 0.37f) * 1e-3f);
    clip.samples.push_back(std::numeric_limits<float>::denorm_min());
    clip.samples.push_back(-1.5f);
    clip.samples.push_back(0.0f);
    // 4001 sine samples and the three above make 4004, so stereo frames are already whole; the
    // padding matters only if those counts change to an odd total.
    if (channels == 2 && clip.samples.size() % 2) clip.samples.push_back(1.0f);
    return clip;
}

// The check is an EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
// value. On failure the caller gets null and has to assert on it before use.
std::shared_ptr<const ClipCache> openIn(const fs::path& folder) {
    std::string error;
    auto cache = ClipCache::open(folder, error);
    EXPECT_NE(cache, nullptr) << error;
    return cache;
}

TEST(ClipCache, AClipWrittenIsReadBackTheSameToTheLastBit) {
    test::TempAssets dir;
    auto cache = openIn(dir.dir());
    ASSERT_NE(cache, nullptr);
    for (int channels : {1, 2}) {
        const AudioClip clip = awkwardClip(channels);
        const std::string key = "key" + std::to_string(channels);
        std::string problem;
        ASSERT_TRUE(cache->write(key, clip, problem)) << problem;
        std::optional<AudioClip> back = cache->read(key, "Audio/back", problem);
        ASSERT_TRUE(back.has_value()) << problem;
        EXPECT_EQ(back->name, "Audio/back");
        EXPECT_EQ(back->channels, channels);
        EXPECT_EQ(back->rate, clip.rate);
        ASSERT_EQ(back->samples.size(), clip.samples.size());
        // Bytes are compared because == on floats takes 0.0 and -0.0 as equal.
        EXPECT_EQ(std::memcmp(back->samples.data(), clip.samples.data(), clip.samples.size() * sizeof(float)),
                  0);
    }
    // Nothing is left behind by the writes but the files themselves.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(cache->folder()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"key1.clip", "key2.clip"}));
}

TEST(ClipCache, AKeyFollowsWhatADefinitionSaysNotHowItIsWritten) {
    const std::string key = ClipCache::keyOf(nlohmann::json::parse(R"({"type": "effect", "seed": 3})"));
    // Only spacing and field order differ here. nlohmann::json keeps object fields sorted by name,
    // so both texts parse to equal values.
    EXPECT_EQ(ClipCache::keyOf(nlohmann::json::parse(R"({ "seed":3,"type":"effect" })")), key);
    for (const char* changed :
         {R"({"type": "effect", "seed": 4})", R"({"type": "effect", "seed": 3.5})",
          R"({"type": "effect", "seed": 3, "volume": 1})", R"({"type": "music", "seed": 3})"})
        EXPECT_NE(ClipCache::keyOf(nlohmann::json::parse(changed)), key) << changed;
}

TEST(ClipCache, ADamagedFileReadsAsNothingAndSaysWhatIsWrong) {
    struct Case {
        const char* damage;
        std::function<void(std::string&)> apply;
        const char* problem;
    };
    // The edits aim at particular bytes: the first four mark the kind of file, byte 8 belongs to
    // the format and byte 16 to the channel count. The stereo clip has 4004 floats, 16016 bytes,
    // so the middle of the file falls among the samples, and cutting 6 bytes takes one and a half
    // of them.
    const std::vector<Case> cases = {
        {"empty", [](std::string& b) { b.clear(); }, "is truncated"},
        {"header cut", [](std::string& b) { b.resize(12); }, "is truncated"},
        {"samples cut", [](std::string& b) { b.resize(b.size() - 6); }, "is truncated"},
        {"bytes added", [](std::string& b) { b += "more"; }, "has bytes past its end"},
        {"a sample changed", [](std::string& b) { b[b.size() / 2] ^= 0x10; }, "does not match its checksum"},
        {"another kind of file", [](std::string& b) { b.replace(0, 4, "RIFF"); }, "is not a clip file"},
        {"another format", [](std::string& b) { b[8] = 99; }, "has another format"},
        {"garbled channels", [](std::string& b) { b[16] = 7; }, "has a garbled header"},
    };
    test::TempAssets dir;
    auto cache = openIn(dir.dir());
    ASSERT_NE(cache, nullptr);
    for (const Case& c : cases) {
        std::string problem;
        // Writing the same key again replaces the file damaged by the pass before, so each case
        // starts from an intact one.
        ASSERT_TRUE(cache->write("damaged", awkwardClip(2), problem));
        const fs::path file = cache->fileOf("damaged");
        std::string bytes = readFile(file.string());
        c.apply(bytes);
        // The temporary stream closes at the end of this statement, so the bytes are written out
        // before read opens the file.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        EXPECT_FALSE(cache->read("damaged", "x", problem).has_value()) << c.damage;
        EXPECT_EQ(problem, file.string() + " " + c.problem) << c.damage;
    }
    std::string problem;
    EXPECT_FALSE(cache->read("never-written", "x", problem).has_value());
    EXPECT_EQ(problem, "") << "a missing file is not a damaged one";
}

TEST(ClipCache, OpeningRemovesTheFilesOfOtherVersionsOnly) {
    test::TempAssets dir;
    dir.write("clips-0123456789abcdef/old.clip", "old");
    dir.write("notes.txt", "kept");
    auto cache = openIn(dir.dir());
    ASSERT_NE(cache, nullptr);
    EXPECT_FALSE(fs::exists(dir.dir() / "clips-0123456789abcdef"));
    EXPECT_TRUE(fs::exists(dir.dir() / "notes.txt"));
    EXPECT_TRUE(fs::is_directory(cache->folder()));
    EXPECT_EQ(cache->folder().parent_path(), dir.dir());
    // Opening again keeps this version's own files.
    std::string problem;
    ASSERT_TRUE(cache->write("mine", awkwardClip(1), problem));
    ASSERT_NE(openIn(dir.dir()), nullptr);
    EXPECT_TRUE(cache->read("mine", "x", problem).has_value());
}

TEST(ClipCache, AFolderThatCannotBeMadeIsRefused) {
    test::TempAssets dir;
    dir.write("carom", "a file where the folder should be");
    std::string error;
    // A regular file already has this name, so no folder can be made; open returns null and puts
    // the path and the system's reason in error.
    EXPECT_EQ(ClipCache::open(dir.dir() / "carom", error), nullptr);
    EXPECT_EQ(error, "cannot use " + (dir.dir() / "carom").string() + " (Not a directory)");
}

}  // namespace
}  // namespace carom
