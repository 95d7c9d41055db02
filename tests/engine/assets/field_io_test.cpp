/*
 * Checks how single JSON values are converted to field values, without files or a scene. The read
 * helper parses a text and passes it to readValue together with a fake source, which stands in for
 * the loader's answers about entity paths and assets. Values that do not fit raise FieldError,
 * whose message is compared word for word.
 */
#include "engine/assets/field_io.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace carom {
namespace {

// Entity paths and files as a loader would answer them: "Arm" is entity 1, "Audio/shot" exists.
class FakeSource : public FieldSource {
public:
    // The empty path and "." both mean the root, which is entity 0. An unknown path throws instead
    // of returning a marker, so the error reaches the caller of readValue.
    int entityIndex(const std::string& path) const override {
        if (path == "" || path == ".") return 0;
        if (path == "Arm") return 1;
        throw FieldError("no entity");
    }
    void checkTemplate(const std::string&) const override {}
    void checkClip(const std::string& path) const override {
        if (path != "Audio/shot") throw FieldError("no clip");
    }
    void checkSprite(const std::string&) const override {}
};

// Stored<F> is the form a value has before a scene exists: an entity reference, for instance, is
// kept as an index, not as a handle.
template <class F>
Stored<F> read(const char* text) {
    Stored<F> out{};
    readValue(nlohmann::json::parse(text), out, FakeSource());
    return out;
}

TEST(FieldIo, ReadsEachKind) {
    // Two numbers leave z at 0, and in the same way three colour numbers further down leave alpha
    // at 1.
    EXPECT_EQ(read<Vec3>("[1, 2]"), (Vec3{1, 2, 0}));
    EXPECT_EQ(read<Vec3>("[1, 2, 3]"), (Vec3{1, 2, 3}));
    EXPECT_EQ(read<Vec2>("[-1.5, 2]"), (Vec2{-1.5f, 2}));
    EXPECT_EQ(read<Color>("[1, 0, 0]"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(read<Color>("[1, 0, 0, 0.5]"), (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(read<Color>("\"#00ff00\""), (Color{0, 1, 0, 1}));
    EXPECT_EQ(read<int>("3.0"), 3);
    EXPECT_EQ(read<int>("-7"), -7);
    EXPECT_EQ(read<float>("2"), 2.0f);
    EXPECT_EQ(read<EntityHandle>("\"Arm\"").index, 1);
    EXPECT_EQ(read<EntityHandle>("\".\"").index, 0);
    // Null means no entity and is stored as -1, since 0 is already the root.
    EXPECT_EQ(read<EntityHandle>("null").index, -1);
    EXPECT_EQ(read<TemplateRef>("\"\"").path, "");
    EXPECT_EQ(read<ClipRef>("null").path, "");
    EXPECT_EQ(read<ClipRef>("\"Audio/shot\"").path, "Audio/shot");
    EXPECT_EQ(read<std::vector<bool>>("[true, false]"), (std::vector<bool>{true, false}));
    EXPECT_EQ(read<std::vector<std::vector<int>>>("[[1], []]"), (std::vector<std::vector<int>>{{1}, {}}));
    EXPECT_EQ(read<nlohmann::json>("{\"a\": [1]}")["a"][0], 1);
}

TEST(FieldIo, RefusesWhatDoesNotFit) {
    // 2147483648 is one more than the largest int and is refused by range. 1e10 is a whole number
    // too, but JSON parses it as floating point, and unlike 3.0 it does not fit an int, so it gets
    // the other message. Errors inside a list carry the item's index, counted from 0.
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[] { read<int>("2147483648"); }, "integer out of range: 2147483648"},
        {[] { read<int>("1e10"); }, "expected an integer, got 10000000000.0"},
        {[] { read<float>("1e40"); }, "number out of range: 1e+40"},
        {[] { read<bool>("1"); }, "expected true or false, got number"},
        {[] { read<std::string>("null"); }, "expected a string, got null"},
        {[] { read<Vec2>("[1]"); }, "expected 2 numbers, got array of 1"},
        {[] { read<Vec3>("{}"); }, "expected 2 or 3 numbers, got object"},
        {[] { read<Color>("\"#12345\""); }, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"#12345\""},
        {[] { read<Color>("\"#12345G\""); },
         "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"#12345G\""},
        {[] { read<EntityHandle>("3"); }, "expected an entity path, got number"},
        {[] { read<ClipRef>("\"Audio/none\""); }, "no clip"},
        {[] { read<std::vector<int>>("[1, \"x\"]"); }, "item 1: expected an integer, got string"},
        {[] { read<std::vector<Vec2>>("[[1, 2], [3]]"); }, "item 1: expected 2 numbers, got array of 1"},
        {[] { read<std::vector<float>>("5"); }, "expected a list, got number"},
    };
    for (const auto& [run, message] : cases) {
        try {
            run();
            // Reached only if the value was accepted; without it, a case that throws nothing would
            // pass unnoticed.
            ADD_FAILURE() << "accepted; expected: " << message;
        } catch (const FieldError& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
}

}  // namespace
}  // namespace carom
