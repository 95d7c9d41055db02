/*
 * Tests how animation states are read from JSON, first through parseAnimStates and then through
 * the Animator's entry in the component registry. Good data is checked by its parsed fields and by
 * sampling its tracks. Bad data must throw a FieldError, whose text is searched for the expected
 * complaint or, in one test, compared in full. The registry test needs no scene: it creates an
 * Animator and applies each field through its registered reader.
 */
#include "engine/anim/anim_states_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/anim_registry.h"
#include "engine/anim/animator.h"
#include "engine/assets/registry.h"

namespace carom {
namespace {

using nlohmann::json;

TEST(AnimStatesJson, ReadsStatesClipsTracksAndTransitions) {
    auto states = parseAnimStates(json::parse(R"([
      {"name": "walk", "loop": true, "clip": {"tracks": [
         {"path": ".", "property": "scale", "keys": [[0, 1, 1, 1], [0.4, 1, 2, 1]]},
         {"path": "Leg", "property": "position", "keys": [[0.2, 1, 2]]}]},
       "transitions": [{"when": "stop", "is": false, "to": "walk"}]}
    ])"));
    ASSERT_EQ(states.size(), 1u);
    const AnimState& s = states[0];
    EXPECT_TRUE(s.loop);
    // The latest key of all tracks decides: 0.4 from the first, not 0.2 from the second.
    EXPECT_FLOAT_EQ(s.clip.length, 0.4f) << "the length defaults to the last key";
    ASSERT_EQ(s.clip.tracks.size(), 2u);
    // The key's size decides this: four numbers are a time with x, y and z, while three leave z
    // out.
    EXPECT_TRUE(s.clip.tracks[0].hasZ);
    EXPECT_FALSE(s.clip.tracks[1].hasZ);
    // Time 0 lies before the track's only key at 0.2, so that key's value is used, with 0 for the
    // absent z.
    EXPECT_EQ(s.clip.tracks[1].sample(0), Vec3(1, 2, 0));
    // 0.2 is half way between the keys at 0 and 0.4, so y is half way from 1 to 2.
    EXPECT_EQ(s.clip.tracks[0].sample(0.2f), Vec3(1, 1.5f, 1));
    ASSERT_EQ(s.transitions.size(), 1u);
    EXPECT_FALSE(s.transitions[0].is);
}

TEST(AnimStatesJson, BadDataIsAFieldErrorSayingWhatIsWrong) {
    struct Case {
        std::string data;
        // Searched for as part of the message, so the path in front of it need not be spelled out
        // in each case.
        const char* says;
    };
    // A valid clip for the cases whose fault lies in the state names or transitions, so that the
    // clip itself cannot cause the error.
    const std::string clip =
        R"("clip": {"tracks": [{"path": "A", "property": "rotation", "keys": [[0, 1]]}]})";
    const std::vector<Case> cases = {
        {R"({"name": "a"})", "expected a list"},
        {R"([{"clip": {"tracks": []}}])", "missing \"name\""},
        {R"([{"name": "", "clip": {"tracks": []}}])", "expected a non-empty text"},
        {R"([{"name": "a", "Loop": true, "clip": {"tracks": []}}])", "unknown key \"Loop\""},
        {R"([{"name": "a", "loop": 1, "clip": {"tracks": []}}])", "expected true or false"},
        {R"([{"name": "a"}])", "missing \"clip\""},
        {R"([{"name": "a", "clip": {"tracks": [{"path": "A", "property": "colour", "keys": [[0, 1]]}]}}])",
         "\"colour\" is not one of"},
        {R"([{"name": "a", "clip": {"tracks": [{"path": "A", "property": "rotation", "keys": []}]}}])",
         "at least one key"},
        {R"([{"name": "a", "clip": {"tracks": [{"path": "A", "property": "position", "keys": [[0, 1]]}]}}])",
         "expected [time, x, y] or [time, x, y, z]"},
        {R"([{"name": "a", "clip": {"tracks": [{"path": "A", "property": "rotation", "keys": [[0, "x"]]}]}}])",
         "expected a number"},
        {R"([{"name": "a", "clip": {"tracks": [{"path": "A", "property": "rotation", "keys": [[0.5, 1], [0.2, 1]]}]}}])",
         "key times must not decrease"},
        {R"([{"name": "a", "clip": {"tracks": [{"path": "A", "property": "scale", "keys": [[0, 1, 1], [1, 1, 1, 1]]}]}}])",
         "same length"},
        {R"([{"name": "a", "clip": {"length": 0.5, "tracks": [{"path": "A", "property": "rotation", "keys": [[1, 1]]}]}}])",
         "outside the clip's length"},
        {R"([{"name": "a", "clip": {"length": -1, "tracks": []}}])", "shorter than 0"},
        {R"([{"name": "a", "clip": {"tracks": [{"path": 3, "property": "rotation", "keys": [[0, 1]]}]}}])",
         "expected a path"},
        {(R"([{"name": "a", )" + clip + R"(}, {"name": "a", )" + clip + "}]"), "a second state named \"a\""},
        {(R"([{"name": "a", "transitions": [{"when": "p", "to": "b"}], )" + clip + "}]"),
         "goes to \"b\", which is no state"},
        {(R"([{"name": "a", "transitions": [{"when": "p", "is": "yes", "to": "a"}], )" + clip + "}]"),
         "expected true or false"},
    };
    for (const Case& c : cases) {
        // Adds the case's JSON to a failure message; otherwise the cases could not be told apart,
        // as they share the same checks.
        SCOPED_TRACE(c.data);
        try {
            parseAnimStates(json::parse(c.data));
            // Reached only when nothing was thrown. ADD_FAILURE lets the loop go on to the
            // remaining cases, where FAIL would end the test.
            ADD_FAILURE() << "accepted";
        } catch (const FieldError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST(AnimStatesJson, TheErrorNamesTheStateAndTrack) {
    try {
        parseAnimStates(json::parse(R"([{"name": "idleMan", "clip": {"tracks": [
            {"path": "A", "property": "rotation", "keys": [[0, 1]]},
            {"path": "B", "property": "rotation", "keys": [[0, 1], [1]]}]}}])"));
        FAIL() << "accepted";
    } catch (const FieldError& e) {
        // Indices count from 0, so tracks[1].keys[1] is the [1] in track B, which has a time but
        // no angle.
        EXPECT_STREQ(e.what(), "[0] \"idleMan\".clip.tracks[1].keys[1]: expected [time, degrees], found [1]");
    }
}

// The registry reads the fields of an Animator the way the template loader does.
class NoReferences : public FieldSource {
  public:
    // None of the fields set below refers to an entity, so a lookup is treated as an error.
    int entityIndex(const std::string&) const override { throw FieldError("no entities"); }
    void checkTemplate(const std::string&) const override {}
    void checkClip(const std::string&) const override {}
    void checkSprite(const std::string&) const override {}
};

TEST(AnimRegistry, AnAnimatorIsBuiltFromItsFields) {
    ComponentRegistry registry;
    registerAnimComponents(registry);
    const ComponentInfo* info = registry.find("Animator");
    ASSERT_NE(info, nullptr);
    auto component = info->create();
    NoReferences source;
    std::vector<Entity*> none;
    EntityTable table(none, 0);
    auto set = [&](const char* field, const json& value) {
        const FieldInfo* f = info->findField(field);
        ASSERT_NE(f, nullptr) << field;
        // Done in two steps: read turns the JSON into a function, and calling that function writes
        // the value into the component.
        f->read(value, source)(*component, table);
    };
    set("defaultState", "idle");
    set("speed", 0.5);
    set("states", json::parse(R"([{"name": "idle", "clip": {"tracks": []}}])"));
    // The reference form of the cast throws if the registry created some other type, which ends
    // the test here.
    auto& anim = dynamic_cast<Animator&>(*component);
    EXPECT_EQ(anim.defaultState, "idle");
    EXPECT_EQ(anim.speed, 0.5f);
    ASSERT_EQ(anim.states().size(), 1u);
    // This state has no clip. The parser's FieldError has to pass through the registered reader
    // and out of the lambda.
    EXPECT_THROW(set("states", json::parse(R"([{"name": "idle"}])")), FieldError);
}

}  // namespace
}  // namespace carom
