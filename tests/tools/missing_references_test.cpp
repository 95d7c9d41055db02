#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/registry.h"
#include "engine/core/entity.h"
#include "tests/engine/assets/temp_assets.h"
#include "tests/game/flow/game_screen.h"
#include "tools/all_components.h"
#include "tools/check_assets.h"

namespace carom {
namespace {

namespace fs = std::filesystem;

// The game's assets copied into a temporary folder (the game screen and level 1; no demo scenes,
// and no later level, whose own crates and switches would be reported too), with a crate and a
// switch template that leave out references they need, and level 1 placing them beside a wooden
// box that is set to hide wires it is not given.
class BrokenProps : public ::testing::Test {
protected:
    BrokenProps() {
        const fs::path from = Assets::defaultRoot();
        for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
            if (entry.path().filename() == "Scenes") continue;
            fs::copy(entry.path(), dir.dir() / entry.path().filename(), fs::copy_options::recursive);
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(dir.dir() / "Levels"))
            if (entry.path().filename() != "Level_1.json") fs::remove(entry.path());
        fs::create_directories(dir.dir() / "Scenes");
        fs::copy(from / "Scenes/MainHome.json", dir.dir() / "Scenes/MainHome.json");
        dir.write("Prefabs/TNT.json", R"({"name": "TNT", "tag": "tnt", "layer": "Box", "components": [
            {"type": "SpriteRenderer", "sprite": "Sprites/tnt", "sortingOrder": 3},
            {"type": "Body", "bodyType": "dynamic", "mass": 1},
            {"type": "BoxCollider", "size": [1, 1]},
            {"type": "TNT"}]})");
        dir.write("Prefabs/ControlTNT.json", R"({"name": "ControlTNT", "layer": "Box", "components": [
            {"type": "BoxCollider", "size": [0.9, 0.52]},
            {"type": "ControlTNT", "btn": "Up", "tick": "Audio/tick", "isTNT": true, "effectTNT": "Effect/effectTNT"}],
          "children": [{"name": "Up", "components": [{"type": "SpriteRenderer", "sprite": "Sprites/switchUp"}]}]})");
        std::string level = readFile(from / "Levels/Level_1.json");
        const std::string bullets = R"({"name": "Bullets"})";
        level.replace(level.find(bullets), bullets.size(),
                      R"({"template": "Prefabs/TNT", "name": "Crate", "transform": {"position": [1.5, -4.7]}},
            {"template": "Prefabs/ControlTNT", "name": "Switch", "transform": {"position": [0, -1]}},
            {"template": "Prefabs/WoodBox1", "name": "Planks", "transform": {"position": [-0.6, -4.7]},
             "overrides": {"": {"EffectBoxWood1": {"isWire": true}}}},
            )" + bullets);
        dir.write("Levels/Level_1.json", level);
        registerAllComponents(registry);
    }

    static std::string readFile(const fs::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    ComponentRegistry registry;
    test::TempAssets dir;
};

TEST_F(BrokenProps, CheckAssetsReportsEachMissingReferenceWithItsFileEntityAndField) {
    std::ostringstream out;
    const int errors = checkAssets(dir.dir(), registry, out);
    std::vector<std::string> lines;
    std::istringstream text(out.str());
    for (std::string line; std::getline(text, line);)
        if (line.find("checked ") != 0) lines.push_back(line);
    const std::string missing = ": missing reference";
    // The switch's crate is the level's to give: the template alone is not faulted for it.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Levels/Level_1.json: entity \"Level_1/Crate\": component \"TNT\": field \"effectTNT\"" + missing,
                         "Levels/Level_1.json: entity \"Level_1/Switch\": component \"ControlTNT\": field \"btn1\"" + missing,
                         "Levels/Level_1.json: entity \"Level_1/Switch\": component \"ControlTNT\": field \"TNT\"" + missing,
                         "Levels/Level_1.json: entity \"Level_1/Planks\": component \"EffectBoxWood1\": field \"wires\"" +
                             missing,
                         "Prefabs/ControlTNT.json: entity \"ControlTNT\": component \"ControlTNT\": field \"btn1\"" + missing,
                         "Prefabs/TNT.json: entity \"TNT\": component \"TNT\": field \"effectTNT\"" + missing,
                     }));
    EXPECT_EQ(errors, 6);
}

// The level plays with the broken props in it: shot, they do nothing, and the level is still won.
TEST_F(BrokenProps, TheGameWithThemInALevelPlaysOnAndIsWon) {
    test::GameScreen g;
    g.useAssets(dir.dir());
    g.start();
    ASSERT_NE(g.level(), nullptr);
    Entity& level = g.level()->entity();
    const EntityHandle crate = level.findChild("Crate")->handle();
    // Two of the level's three shots, at the switch and the crate.
    for (Vec2 at : {Vec2{0, -1}, Vec2{1.5f, -4.7f}}) {
        g.drag(test::level1::kAimFrom, at);
        g.seconds(1.5f);
    }
    EXPECT_EQ(g.level()->countBullet, 1) << "both shots were taken";
    EXPECT_TRUE(crate) << "a crate with no explosion stays where it is";
    EXPECT_EQ(g.level()->outcome(), LevelPlayer::Outcome::Open);
    g.drag(test::level1::kAimFrom, test::level1::kAimAtEnemy);
    ASSERT_TRUE(g.runUntilDecided(300));
    EXPECT_EQ(g.level()->outcome(), LevelPlayer::Outcome::Won);
}

}  // namespace
}  // namespace carom
