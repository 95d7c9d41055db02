/*
 * Pins down the exact error lines for templates that cannot be loaded or built. Each table entry
 * is laid over a copy of the fixtures in a temporary folder, then instantiated, and the log must
 * match the entry line by line while the scene stays empty and no component hook runs. Two tests
 * outside the table cover a setter that refuses only once building has begun, and a refused path
 * given by the caller. The record of hook calls and the refusal switch of Picky are shared by the
 * whole process, so each test that relies on them clears or resets them.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "tests/engine/assets/temp_assets.h"
#include "tests/engine/assets/test_components.h"

namespace carom {
namespace {

// One row of the table: the files to write, the template to instantiate, and the error lines
// expected from it.
struct BrokenCase {
    const char* label;
    std::map<std::string, std::string> files;  // written over a copy of the fixtures
    const char* load;
    // Compared as a whole, so both the number of lines and their order count.
    std::vector<std::string> errors;
};

// GoogleTest finds this through the argument's namespace and prints the label for a failing case
// instead of the raw bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.label; }

// Pastes the given JSON members into a Mover on the root. The Arm child is there so that "Arm" is
// a valid entity path, which lets a case such as ["Arm", "Leg"] fail on item 1 alone.
std::string mover(const std::string& fields) {
    return R"({"name": "Bad", "children": [{"name": "Arm"}], "components": [{"type": "Mover", )" + fields +
           "}]}";
}

// Puts the given JSON in the root's list of children. It may hold several entries separated by
// commas, as the case with two crowds does.
std::string instance(const std::string& inner) { return R"({"name": "Bad", "children": [)" + inner + "]}"; }

// A template of `n` empty children, for the limit on entities.
std::string crowd(const std::string& name, int n) {
    // The comma goes before each child except the first, since JSON allows none at the end. With n
    // = 2 the list reads C0, C1.
    std::string children;
    for (int i = 0; i < n; ++i)
        children += std::string(i ? ", " : "") + R"({"name": "C)" + std::to_string(i) + "\"}";
    // The root counts as an entity too, so a crowd of n children makes n + 1 entities.
    return R"({"name": ")" + name + R"(", "children": [)" + children + "]}";
}

// Takes the whole transform object as JSON text, so a case can give position, rotation or scale by
// itself.
std::string placed(const std::string& transform) {
    return R"({"name": "Bad", "transform": )" + transform + "}";
}

const std::string kBad = "Levels/Bad.json";
const std::string kAt = "Levels/Bad.json: entity \"Bad\": ";
// Built from kAt, so it has to stay below it: globals in one source file are initialised in the
// order of their definitions.
const std::string kField = kAt + "component \"Mover\": field ";

// Rows follow the member order of BrokenCase. When a nested template is at fault, its own errors
// come first and the outer file then adds that the nested one does not load. In the cycle through
// another template, loading A reaches B, B finds A already being loaded and reports the cycle, and
// only then does A report B. Entities are named by their path from the root. A child without a
// name shows as its index, "child 0", but an instance that loads takes its template's name, as in
// "Bad/Far/Tip".
std::vector<BrokenCase> brokenCases() {
    // The composed placements work out as follows: a position of 2000 under a scale of 100 gives
    // 200000, scales of 50 and -50 give -2500, and two offsets of 90000 give 180000. In each case
    // the single values are within range and only the product or sum is not. For the entity limit,
    // 4100 children and their root make 4101, while two crowds of 3001 and the root make 6003,
    // though each crowd fits by itself. An entity path in an override is looked up in the file
    // that writes the override, so "Barrel" is unknown in Levels/Bad, where that entity lies below
    // W.
    return {
        {"unknown component",
         {{kBad, R"({"name": "Bad", "children": [{"name": "Child", "components": [{"type": "Nope"}]}]})"}},
         "Levels/Bad",
         {"Levels/Bad.json: entity \"Bad/Child\": unknown component \"Nope\""}},
        {"unknown field",
         {{kBad, mover(R"("sped": 1)")}},
         "Levels/Bad",
         {kAt + "component \"Mover\": unknown field \"sped\""}},
        {"string for a float",
         {{kBad, mover(R"("speed": "fast")")}},
         "Levels/Bad",
         {kField + "\"speed\": expected a number, got string"}},
        {"fraction for an int",
         {{kBad, mover(R"("count": 1.5)")}},
         "Levels/Bad",
         {kField + "\"count\": expected an integer, got 1.5"}},
        {"three numbers for a Vec2",
         {{kBad, mover(R"("offset": [1, 2, 3])")}},
         "Levels/Bad",
         {kField + "\"offset\": expected 2 numbers, got array of 3"}},
        {"bad item of a Vec3",
         {{kBad, mover(R"("aim": [1, "x"])")}},
         "Levels/Bad",
         {kField + "\"aim\": item 1: expected a number, got string"}},
        {"colour out of range",
         {{kBad, mover(R"("tint": [1, 2, 0])")}},
         "Levels/Bad",
         {kField + "\"tint\": item 1: expected a number from 0 to 1, got 2"}},
        {"enum name",
         {{kBad, mover(R"("mode": "run")")}},
         "Levels/Bad",
         {kField + "\"mode\": expected one of \"idle\", \"walk\", got \"run\""}},
        {"entity path",
         {{kBad, mover(R"("target": "Arm/Gun")")}},
         "Levels/Bad",
         {kField + "\"target\": no entity \"Arm/Gun\" in this template"}},
        {"entity path in a list",
         {{kBad, mover(R"("targets": ["Arm", "Leg"])")}},
         "Levels/Bad",
         {kField + "\"targets\": item 1: no entity \"Leg\" in this template"}},
        {"missing template reference",
         {{kBad, mover(R"("effect": "Effect/none")")}},
         "Levels/Bad",
         {kField + "\"effect\": unresolved reference \"Effect/none\": no file Effect/none.json"}},
        {"clip outside Audio",
         {{kBad, mover(R"("shot": "Sprites/dot")")}},
         "Levels/Bad",
         {kField + "\"shot\": unresolved reference \"Sprites/dot\": a sound clip lives under \"Audio/\""}},
        {"missing sprite",
         {{kBad, mover(R"("look": "Sprites/none")")}},
         "Levels/Bad",
         {kField + "\"look\": unresolved reference \"Sprites/none\": no file Sprites/none.json"}},
        {"reference leaving the root",
         {{kBad, mover(R"("effect": "../secret")")}},
         "Levels/Bad",
         {kField + "\"effect\": asset path \"../secret\" refused: \"..\" segment"}},
        {"setter refuses the value",
         {{kBad, R"({"name": "Bad", "components": [{"type": "Picky", "level": -1}]})"}},
         "Levels/Bad",
         {kAt + "component \"Picky\": field \"level\": level must not be negative"}},
        // Fields are read in the order of their names.
        {"every error of a file",
         {{kBad, mover(R"("speed": "fast", "count": true, "sped": 2)")}},
         "Levels/Bad",
         {kField + "\"count\": expected an integer, got boolean",
          kAt + "component \"Mover\": unknown field \"sped\"",
          kField + "\"speed\": expected a number, got string"}},
        {"malformed JSON",
         {{kBad, "{\"name\": \"Bad\",\n \"components\": [}"}},
         "Levels/Bad",
         {"Levels/Bad.json: malformed JSON: parse error at line 2, column 17: syntax error while parsing "
          "value - "
          "unexpected '}'; expected '[', '{', or a literal"}},
        {"not an entity",
         {{kBad, "[1, 2]"}},
         "Levels/Bad",
         {"Levels/Bad.json: expected an entity object, got array of 2"}},
        {"unknown key",
         {{kBad, R"({"name": "Bad", "colour": 1})"}},
         "Levels/Bad",
         {kAt + "unknown key \"colour\""}},
        {"child without a name",
         {{kBad, R"({"name": "Bad", "children": [{"tag": "x"}]})"}},
         "Levels/Bad",
         {kAt + "child 0: missing \"name\""}},
        {"unknown layer name",
         {{kBad, R"({"name": "Bad", "layer": "Lava"})"}},
         "Levels/Bad",
         {kAt + "field \"layer\": unknown layer \"Lava\""}},
        {"layer out of range",
         {{kBad, R"({"name": "Bad", "layer": 40})"}},
         "Levels/Bad",
         {kAt + "field \"layer\": expected a layer from 0 to 31 or a layer name, got 40"}},
        {"bad transform",
         {{kBad, R"({"name": "Bad", "transform": {"position": "up"}})"}},
         "Levels/Bad",
         {kAt + "field \"transform.position\": expected 2 or 3 numbers, got string"}},
        {"component without a type",
         {{kBad, R"({"name": "Bad", "components": [{"speed": 1}]})"}},
         "Levels/Bad",
         {kAt + "component 0: missing \"type\""}},
        {"instance leaving the root",
         {{kBad, instance(R"({"template": "../Levels/Bad", "name": "X"})")}},
         "Levels/Bad",
         {"Levels/Bad.json: entity \"Bad/X\": field \"template\": asset path \"../Levels/Bad\" refused: "
          "\"..\" segment"}},
        {"missing instance",
         {{kBad, instance(R"({"template": "Prefabs/Ghost", "name": "G"})")}},
         "Levels/Bad",
         {"Levels/Bad.json: entity \"Bad/G\": field \"template\": template \"Prefabs/Ghost\" not found"}},
        {"broken instance",
         {{kBad, instance(R"({"template": "Prefabs/Broken", "name": "B"})")},
          {"Prefabs/Broken.json", R"({"name": "Broken", "components": [{"type": "Nope"}]})"}},
         "Levels/Bad",
         {"Prefabs/Broken.json: entity \"Broken\": unknown component \"Nope\"",
          "Levels/Bad.json: entity \"Bad/B\": field \"template\": template \"Prefabs/Broken\" does not "
          "load"}},
        {"template containing itself",
         {{"Prefabs/Self.json",
           R"({"name": "Self", "children": [{"template": "Prefabs/Self", "name": "Again"}]})"}},
         "Prefabs/Self",
         {"Prefabs/Self.json: entity \"Self/Again\": field \"template\": template \"Prefabs/Self\" is in a "
          "cycle: "
          "Prefabs/Self -> Prefabs/Self"}},
        {"template cycle through another",
         {{"Prefabs/A.json", R"({"name": "A", "children": [{"template": "Prefabs/B"}]})"},
          {"Prefabs/B.json", R"({"name": "B", "children": [{"template": "Prefabs/A", "name": "Back"}]})"}},
         "Prefabs/A",
         {"Prefabs/B.json: entity \"B/Back\": field \"template\": template \"Prefabs/A\" is in a cycle: "
          "Prefabs/A -> Prefabs/B -> Prefabs/A",
          "Prefabs/A.json: entity \"A/child 0\": field \"template\": template \"Prefabs/B\" does not load"}},
        {"override of a missing entity",
         {{kBad,
           instance(
               R"({"template": "Prefabs/Weapon", "name": "W", "overrides": {"Stock": {"Mover": {}}}})")}},
         "Levels/Bad",
         {"Levels/Bad.json: entity \"Bad/W\": override \"Stock\": no such entity in the instance"}},
        {"override of a missing component",
         {{kBad,
           instance(
               R"({"template": "Prefabs/Weapon", "name": "W", "overrides": {"Barrel": {"Picky": {}}}})")}},
         "Levels/Bad",
         {"Levels/Bad.json: entity \"Bad/W/Barrel\": override: no component \"Picky\" on this entity"}},
        {"override with a wrong type",
         {{kBad,
           instance(
               R"({"template": "Prefabs/Weapon", "name": "W", "overrides": {"Barrel": {"Mover": {"speed": "x"}}}})")}},
         "Levels/Bad",
         {"Levels/Bad.json: entity \"Bad/W/Barrel\": component \"Mover\": field \"speed\": expected a "
          "number, got string"}},
        // Counts: the int field is registered as one.
        {"negative count",
         {{kBad, mover(R"("count": -2)")}},
         "Levels/Bad",
         {kField + "\"count\": expected a count of at least 0, got -2"}},
        {"count at the bottom of the int",
         {{kBad, mover(R"("count": -2147483648)")}},
         "Levels/Bad",
         {kField + "\"count\": expected a count of at least 0, got -2147483648"}},
        {"negative count in an override",
         {{kBad, instance(R"({"template": "Prefabs/Weapon", "name": "W",
                             "overrides": {"Barrel": {"Mover": {"count": -1}}}})")}},
         "Levels/Bad",
         {"Levels/Bad.json: entity \"Bad/W/Barrel\": component \"Mover\": field \"count\": expected a count "
          "of at least 0, got -1"}},
        // Transforms beyond what the physics holds.
        {"position at the bottom of the int",
         {{kBad, placed(R"({"position": [-2147483648, 0]})")}},
         "Levels/Bad",
         {kAt + "field \"transform.position\": item 0: expected a coordinate from -100000 to 100000, got "
                "-2147483648"}},
        {"position far out",
         {{kBad, placed(R"({"position": [0, 1e20, 0]})")}},
         "Levels/Bad",
         {kAt +
          "field \"transform.position\": item 1: expected a coordinate from -100000 to 100000, got 1e+20"}},
        {"position at the float's end",
         {{kBad, placed(R"({"position": [0, 0, -3.4e38]})")}},
         "Levels/Bad",
         {kAt + "field \"transform.position\": item 2: expected a coordinate from -100000 to 100000, got "
                "-3.4e+38"}},
        {"angle of many turns",
         {{kBad, placed(R"({"rotation": 1e9})")}},
         "Levels/Bad",
         {kAt + "field \"transform.rotation\": expected an angle in degrees from -100000 to 100000, got "
                "1000000000"}},
        {"huge scale",
         {{kBad, placed(R"({"scale": [1, 1000]})")}},
         "Levels/Bad",
         {kAt + "field \"transform.scale\": item 1: expected a scale from -100 to 100, got 1000"}},
        // Values fine one by one compose beyond the range; the entities below are not reported again.
        {"position scaled by a parent",
         {{kBad, R"({"name": "Bad", "transform": {"scale": [100, 100]},
                    "children": [{"name": "Far", "transform": {"position": [2000, 0]},
                                  "children": [{"name": "Farther"}]}]})"}},
         "Levels/Bad",
         {"Levels/Bad.json: entity \"Bad/Far\": field \"transform\": position with its parents' placement: "
          "item 0: expected a coordinate from -100000 to 100000, got 200000"}},
        {"scale of scales",
         {{kBad, R"({"name": "Bad", "transform": {"scale": [50, 50]},
                    "children": [{"name": "Big", "transform": {"scale": [-50, 1]}}]})"}},
         "Levels/Bad",
         {"Levels/Bad.json: entity \"Bad/Big\": field \"transform\": scale with its parents' scales: "
          "item 0: expected a scale from -100 to 100, got -2500"}},
        {"placement through an instance",
         {{kBad, instance(R"({"template": "Prefabs/Far", "transform": {"position": [90000, 0]}})")},
          {"Prefabs/Far.json",
           R"({"name": "Far", "children": [{"name": "Tip", "transform": {"position": [90000, 0]}}]})"}},
         "Levels/Bad",
         {"Levels/Bad.json: entity \"Bad/Far/Tip\": field \"transform\": position with its parents' "
          "placement: "
          "item 0: expected a coordinate from -100000 to 100000, got 180000"}},
        // The limit on entities, nested templates included.
        {"too many entities",
         {{kBad, crowd("Bad", 4100)}},
         "Levels/Bad",
         {"Levels/Bad.json: more than 4096 entities (nested templates included), the most one template may "
          "hold"}},
        {"too many entities through instances",
         {{kBad,
           instance(
               R"({"template": "Prefabs/Crowd", "name": "A"}, {"template": "Prefabs/Crowd", "name": "B"})")},
          {"Prefabs/Crowd.json", crowd("Crowd", 3000)}},
         "Levels/Bad",
         {"Levels/Bad.json: more than 4096 entities (nested templates included), the most one template may "
          "hold"}},
        {"override reference outside the instance's file",
         {{kBad, instance(R"({"template": "Prefabs/Weapon", "name": "W",
                             "overrides": {"Barrel": {"Mover": {"target": "Barrel"}}}})")}},
         "Levels/Bad",
         {"Levels/Bad.json: entity \"Bad/W/Barrel\": component \"Mover\": field \"target\": "
          "no entity \"Barrel\" in this template"}},
    };
}

// Gives each case its own folder and registry, so the files written for one case cannot reach the
// next.
class BrokenTemplate : public ::testing::TestWithParam<BrokenCase> {
protected:
    BrokenTemplate() {
        test::registerTestComponents(registry);
        // The list outlives a single test, and calls left by an earlier one would fail the check
        // for an empty list.
        test::hookCalls().clear();
        dir.copyFixtures();
        // Written after the fixtures, so a case can replace one of them as well as add files that
        // refer to them, such as Prefabs/Weapon.
        for (const auto& [file, text] : GetParam().files) dir.write(file, text);
    }
    ComponentRegistry registry;
    test::TempAssets dir;
};

// The same template is asked for twice, once to build it and once through check, and both must
// give the same messages. A failed load therefore must not leave anything behind that makes the
// second attempt succeed or lose lines.
TEST_P(BrokenTemplate, LogsEachErrorOnceBuildsNothingAndRunsNoHook) {
    Assets assets(dir.dir(), registry);
    Scene scene;
    // Has to exist before the call below, as it collects the lines logged during its lifetime.
    LogCapture log;
    EXPECT_EQ(assets.instantiate(scene, GetParam().load), nullptr);
    EXPECT_EQ(log.lines(), GetParam().errors);
    EXPECT_EQ(log.errors(), GetParam().errors) << "a quiet run shows them too";
    // Here the messages come back as the return value, so tools can use them without reading the
    // log.
    EXPECT_EQ(assets.check(GetParam().load), GetParam().errors);
    // Counted before the tick: with errors found while loading, no entity may have been created at
    // all, not even for a moment.
    EXPECT_EQ(scene.entityCount(), 0u);
    // Gives hooks that wait for the next tick the chance to run, so that the empty list below
    // covers them too.
    scene.tick();
    EXPECT_TRUE(test::hookCalls().empty());
}

// Turns each label into a test name. GoogleTest accepts only letters, digits and underscores
// there, so "string for a float" becomes "string_for_a_float". Names must also be unique, so two
// labels may not differ merely in punctuation or spaces.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenTemplate, ::testing::ValuesIn(brokenCases()), [](const auto& param) {
    std::string name = param.param.label;
    // The cast in the loop matters where char is signed, because isalnum is undefined for negative
    // values other than EOF.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

// Covers the second point at which a template can fail. The file itself is valid and loads, but a
// setter says no while the real entities are being filled in, when part of the tree already exists
// and has to be taken away again.
TEST(BrokenBuild, ASetterThatRefusesAtBuildTimeRemovesTheTreeWithoutHooks) {
    ComponentRegistry registry;
    test::registerTestComponents(registry);
    test::hookCalls().clear();
    Assets assets(CAROM_ASSET_FIXTURES, registry);
    // Loading while the switch is still off shows that the template passes its checks, so the
    // failure below can only come from building.
    ASSERT_NE(assets.load("Levels/Level_1"), nullptr);
    Scene scene;
    // Serves as the parent of the instance, to show that a failed build also leaves no child
    // behind on an entity that was there before.
    Entity& keep = scene.createEntity("Keep");
    LogCapture log;
    // The switch is static and so reaches the Picky that instantiate creates. It is turned off
    // again right after the call, before any expectation, so no later step or test sees it on.
    test::Picky::refuseAll = true;
    Entity* root = assets.instantiate(scene, "Levels/Level_1", &keep);
    test::Picky::refuseAll = false;
    EXPECT_EQ(root, nullptr);
    // One line is expected, with the entity's path in the tree, in the same form as the errors
    // found while loading.
    EXPECT_EQ(
        log.lines(),
        (std::vector<std::string>{
            "Levels/Level_1.json: entity \"Level_1/Floor\": component \"Picky\": field \"level\": refused"}));
    // Unlike in the table cases, entities did exist here, so the scene gets a tick to finish
    // removing them before they are counted.
    scene.tick();
    // The one entity left is Keep.
    EXPECT_EQ(scene.entityCount(), 1u);
    EXPECT_TRUE(keep.children().empty());
    EXPECT_TRUE(test::hookCalls().empty());
}

// The path comes from the caller and not from a field in a file, so the message carries no file,
// entity or field in front. Compare "reference leaving the root" in the table, where the same kind
// of refusal names all three.
TEST(RefusedPath, LoadLogsTheRefusalAndGivesNothing) {
    ComponentRegistry registry;
    Assets assets(CAROM_ASSET_FIXTURES, registry);
    Scene scene;
    LogCapture log;
    EXPECT_EQ(assets.instantiate(scene, "../fixtures/Levels/Level_1"), nullptr);
    // Asked before the log is compared, so the single expected line also shows that exists answers
    // false without logging a refusal of its own.
    EXPECT_FALSE(assets.exists("../fixtures/Levels/Level_1"));
    EXPECT_EQ(
        log.lines(),
        (std::vector<std::string>{"asset path \"../fixtures/Levels/Level_1\" refused: \"..\" segment"}));
}

}  // namespace
}  // namespace carom
