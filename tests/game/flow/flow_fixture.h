/*
 * Gives flow tests a small game screen without the real assets. The constructor points the static
 * Prefs and Assets at this object's own store and template folder and writes the levels; a test
 * then calls buildScreen once and runs ticks, which start the components and let the controller
 * work on the level templates. Helpers that go through `screen` need buildScreen first, since the
 * pointer is null until then.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/assets/registry.h"
#include "engine/core/scene.h"
#include "engine/store/store.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/flow/level_player.h"
#include "game/flow/main_home_controller.h"
#include "game/flow/main_home_scene.h"
#include "game/game_registry.h"
#include "game/menus/lose_popup.h"
#include "game/menus/win_popup.h"
#include "game/save/prefs.h"
#include "tests/engine/assets/temp_assets.h"

namespace carom::test {

// The game screen built in code over an in-memory store, with level templates in a temporary
// asset root: a level root with its LevelPlayer and a holder for projectiles.
class FlowTest : public ::testing::Test {
protected:
    FlowTest() {
        // Assets was built with a reference to a registry that was still empty; the component
        // types are registered here, before a test can load a template.
        Prefs::use(store.get());
        registerGameComponents(registry);
        for (int n = 1; n <= 50; ++n) writeLevel(n, 3, 5, 2);
        Assets::setCurrent(&assets);
    }
    // The body runs before the members are destroyed, so neither static pointer is left on a dead
    // object. The scene comes down afterwards, with both already null.
    ~FlowTest() override {
        Assets::setCurrent(nullptr);
        Prefs::use(nullptr);
    }

    // For n = 7 this writes Levels/Level_7.json with a root named Level_7. The value of
    // "parentBullet" names the child entity, so the two "Bullets" strings must stay equal.
    void writeLevel(int n, int enemies, int bullets, int rockets) {
        files.write("Levels/Level_" + std::to_string(n) + ".json",
                    R"({"name": "Level_)" + std::to_string(n) + R"(", "components": [{"type": "LevelPlayer",
                        "sumEnemy": )" + std::to_string(enemies) +
                        R"(, "sumBullet": )" + std::to_string(bullets) + R"(, "sumBulletBazooka": )" +
                        std::to_string(rockets) + R"(, "parentBullet": "Bullets"}],
                        "children": [{"name": "Bullets"}]})");
    }

    // Makes a child of `parent` carrying one component T, and returns a handle because the
    // screen's fields hold handles.
    template <class T>
    EntityHandle widget(const std::string& name, Entity& parent) {
        Entity& e = scene.createEntity(name, &parent);
        e.addComponent<T>();
        return e.handle();
    }

    // The screen with the widgets the flow writes, and the controller; started by the first tick.
    void buildScreen(int ammoIcons = 8) {
        Entity& root = scene.createEntity("MainHome");
        Entity& ui = scene.createEntity("Canvas", &root);
        // Fields can be filled in after addComponent because nothing starts until the first tick;
        // all the wiring must be done before then.
        screen = &root.addComponent<MainHomeScene>();
        screen->fadeScreen = widget<Image>("Fade", ui);
        // The fade and both popups begin hidden, so a test that finds one active knows the flow
        // showed it.
        fade().setActive(false);
        screen->textGun = widget<Text>("TextGun", ui);
        screen->textBazooka = widget<Text>("TextBazooka", ui);
        screen->textProgress = widget<Text>("TextProgress", ui);
        screen->imCircle = widget<Image>("Ring", ui);
        screen->weaponFrameGun = widget<Image>("FrameGun", ui);
        screen->weaponFrameBazooka = widget<Image>("FrameBazooka", ui);
        screen->imVideoGun = scene.createEntity("VideoGun", &ui).handle();
        screen->imVideoBazooka = scene.createEntity("VideoBazooka", &ui).handle();
        screen->popUpWin = widget<CanvasGroup>("PopupWin", ui);
        WinPopup& win = screen->popUpWin.get()->addComponent<WinPopup>();
        win.textTitleWin = widget<Text>("TitleWin", *screen->popUpWin.get());
        win.imFillAmount = widget<Image>("StarBar", *screen->popUpWin.get());
        screen->popUpWin.get()->setActive(false);
        screen->popUpLose = widget<CanvasGroup>("PopupLose", ui);
        screen->popUpLose.get()->addComponent<LosePopup>();
        screen->popUpLose.get()->setActive(false);
        // Bullets and rockets get the same number of icons, 8 by default, which is more than the 5
        // and 2 of the default levels.
        for (int i = 0; i < ammoIcons; ++i) {
            screen->listBullet.push_back(scene.createEntity("Bullet" + std::to_string(i), &ui).handle());
            screen->listBulletBazooka.push_back(scene.createEntity("Rocket" + std::to_string(i), &ui).handle());
        }
        Entity& play = scene.createEntity("LevelPlay", &root);
        controller = &root.addComponent<MainHomeController>();
        // The scene component and the controller sit on the same root entity, so the root's own
        // handle serves here.
        controller->mainHomeScene = root.handle();
        controller->LevelPlay = play.handle();
        controller->textLevel = widget<Text>("Caption", ui);
    }

    void ticks(int n) {
        for (int i = 0; i < n; ++i) scene.tick();
    }
    // Seconds of game time, in ticks.
    void seconds(float s) { ticks(static_cast<int>(s * 60.0f + 0.5f)); }

    // Needs buildScreen to have run and the fade entity to be alive, as neither is checked.
    Entity& fade() { return *screen->fadeScreen.get(); }
    // The words an entity's text shows; empty when it is gone or has no text.
    std::string text(EntityHandle h) {
        Entity* e = h.get();
        Text* t = e ? e->getComponent<Text>() : nullptr;
        return t ? t->text : std::string{};
    }
    LevelPlayer* level() { return MainHomeController::currentLevel(); }

    // Declaration order matters: `assets` takes the folder and the registry in its initialiser,
    // and destruction runs in reverse, so the scene goes first while the assets, files and store
    // still exist.
    std::unique_ptr<Store> store = Store::openInMemory();
    ComponentRegistry registry;
    TempAssets files;
    Assets assets{files.dir(), registry};
    Scene scene;
    MainHomeScene* screen = nullptr;
    MainHomeController* controller = nullptr;
};

}  // namespace carom::test
