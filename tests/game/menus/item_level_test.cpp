/*
 * Builds a level button from a small hand-written asset folder and checks how it looks for a
 * passed, a current and a locked level. The fixture writes the files, registers the components and
 * makes its assets and an in-memory store the current ones. Each test then sets the progress,
 * instantiates the button and calls Init with a level number, which picks the pictures and marks
 * to show. The last test covers hiding and showing the button while a list scrolls.
 */
#include "game/menus/item_level.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/registry.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/save/data_manager.h"
#include "game/save/prefs.h"
#include "game/save/section_settings.h"
#include "game/util/widgets.h"
#include "tests/engine/assets/temp_assets.h"
#include "tools/all_components.h"

namespace carom {
namespace {

// One shape is enough, because the tests compare sprite paths and not what is drawn.
constexpr const char* kSprite = R"({"shapes": [{"type": "rect"}]})";

// A hand-laid level button, and a finished picture for level 3 only.
constexpr const char* kItem = R"({
  "name": "Item",
  "components": [
    {"type": "UiRect"},
    {"type": "Image"},
    {"type": "Button"},
    {"type": "ItemLevel", "button": ".", "bgImage": ".", "bgImagePass": "Sprites/pass",
     "bgImageNotPass": "Sprites/notPass", "bgImageProcessing": "Sprites/processing",
     "itemFinishParent": "Finished", "itemLock": "Lock", "processing": "Processing", "locked": "Sprites/lock",
     "lv": "Number", "container": ".", "tick": "Tick"}
  ],
  "children": [
    {"name": "Finished", "components": [{"type": "UiRect"}]},
    {"name": "Lock", "components": [{"type": "UiRect"}, {"type": "Image"}]},
    {"name": "Processing", "components": [{"type": "UiRect"}]},
    {"name": "Tick", "components": [{"type": "UiRect"}]},
    {"name": "Number", "components": [{"type": "UiRect"}, {"type": "Text"}]}
  ]
})";

// Members are destroyed in reverse order, so the scene and its entities go before the store, the
// assets and the registry they were built with.
class ItemLevelTest : public ::testing::Test {
protected:
    ItemLevelTest() {
        for (const char* name : {"pass", "notPass", "processing", "lock"})
            dir.write(std::string("Sprites/") + name + ".json", kSprite);
        dir.write("UI/Item.json", kItem);
        // Level 3 alone has a finished picture; the test with level 4 relies on there being none
        // for it.
        dir.write("ItemFinished/Level3.json", R"({"name": "Finished3", "components": [{"type": "UiRect"}]})");
        registerAllComponents(registry);
        assets = std::make_unique<Assets>(dir.dir(), registry);
        Prefs::use(store.get());
        Assets::setCurrent(assets.get());
    }
    // The body runs before the members are destroyed, so both globals let go of the assets and the
    // store while these still exist.
    ~ItemLevelTest() override {
        Assets::setCurrent(nullptr);
        Prefs::use(nullptr);
    }

    ItemLevel& make() {
        Entity* e = assets->instantiate(scene, "UI/Item");
        // The last log line goes into the failure message, to show why the asset did not load.
        EXPECT_NE(e, nullptr) << (log.lines().empty() ? "" : log.lines().back());
        return *e->getComponent<ItemLevel>();
    }

    test::TempAssets dir;
    ComponentRegistry registry;
    std::unique_ptr<Assets> assets;
    std::unique_ptr<Store> store = Store::openInMemory();
    Scene scene;
    LogCapture log;
};

// All that Init decides about the look, in one value: the defaulted comparison lets a case check
// every part at once.
struct Look {
    std::string background;
    bool tick, finished, lock, processing, button;
    bool operator==(const Look&) const = default;
};

Look lookOf(const ItemLevel& item) {
    const Image* bg = item.bgImage->getComponent<Image>();
    return {bg->sprite.path,          isShown(item.tick),
            isShown(item.itemFinish), isShown(item.itemLock),
            isShown(item.processing), item.button->getComponent<Button>()->interactable};
}

// The button follows the levels the player has reached, not the second progress key nothing writes.
TEST_F(ItemLevelTest, LooksFollowTheLevelsReached) {
    // A decoy: if the button read this key, level 3 would count as passed in every case, since 3
    // is below 40.
    SectionSettings::setLastLevel(40);
    struct Case {
        int last;
        Look look;
    };
    // For level 3, a last level of 5 means passed, 3 means it is the one being played, and 1 means
    // it is still locked. Only the locked button cannot be pressed.
    const Case cases[] = {{5, {"Sprites/pass", true, true, false, false, true}},
                          {3, {"Sprites/processing", false, false, false, true, true}},
                          {1, {"Sprites/notPass", false, false, true, false, false}}};
    for (const Case& c : cases) {
        DataManager::setLastLevel(c.last);
        // A new button for each case, so nothing shown by the case before can carry over.
        ItemLevel& item = make();
        item.Init(3);
        EXPECT_EQ(lookOf(item), c.look) << "LastLevel " << c.last;
        // The picture is created and placed under its parent in every case, even where the look
        // keeps it hidden.
        EXPECT_EQ(item.itemFinish->name(), "Finished3");
        EXPECT_EQ(item.itemFinish->parent(), item.itemFinishParent.get());
        EXPECT_EQ(item.lv->getComponent<Text>()->text, "3");
        if (c.look.lock) {
            EXPECT_EQ(item.itemLock->getComponent<Image>()->sprite.path, "Sprites/lock");
        }
    }
}

TEST_F(ItemLevelTest, ALevelWithoutAFinishedPictureStaysQuiet) {
    DataManager::setLastLevel(9);
    ItemLevel& item = make();
    // Drops what instantiating may have logged, so the exact comparison below covers Init alone.
    log.clear();
    item.Init(4);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"cuc cu"});
    EXPECT_FALSE(item.itemFinish);
    EXPECT_TRUE(item.itemFinishParent->children().empty());
    EXPECT_TRUE(isShown(item.tick)) << "passed, with no picture";
}

TEST_F(ItemLevelTest, ShowingAndHidingForScrollingOnlyActsOnAChange) {
    ItemLevel& item = make();
    item.Init(3);
    EXPECT_TRUE(item.showInUI);
    item.HideByOptimize();
    EXPECT_FALSE(isShown(item.container));
    // Shown again behind the button's back. The second hide must leave it so, because the button
    // goes by its own showInUI flag and not by the container's state.
    item.container->setActive(true);
    item.HideByOptimize();
    EXPECT_TRUE(isShown(item.container)) << "already hidden as far as it knows";
    item.ShowByOptimize();
    EXPECT_TRUE(item.showInUI);
}

}  // namespace
}  // namespace carom
