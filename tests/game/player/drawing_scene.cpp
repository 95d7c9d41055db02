/*
 * Builds a screen template for the tests and turns positions in it into pointer events. Call
 * open() before the lookups and conversions, since they need the built tree and its camera.
 */
#include "tests/game/player/drawing_scene.h"

#include <stdexcept>

#include "engine/core/entity.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_rect.h"
#include "game/ads/bridge.h"
#include "tests/game/player/child_path.h"

namespace carom::test {

void DrawingScene::SetUp() {
    EffectScene::SetUp();
    assets->settings().applyLayers(scene.layers());
    Screen::setSize(540, 960);
    Bridge::startLocked = true;
}

void DrawingScene::TearDown() {
    // The flag is static and would otherwise carry over into later tests.
    Bridge::startLocked = false;
    EffectScene::TearDown();
}

Entity& DrawingScene::open(const std::string& path) {
    if (root) {
        scene.destroy(*root);
        // The old tree is removed before the new one is built, so the two never share the scene.
        run(1);
    }
    root = assets->instantiate(scene, path);
    if (!root) throw std::runtime_error("cannot build " + path);
    run(2);
    return *root;
}

void DrawingScene::pointer(PointerAction action, Vec2 screen) {
    scene.system<Input>().queue(PointerEvent{action, screen});
    run(1);
}

Vec2 DrawingScene::screenOf(Vec2 world) const {
    return Camera::main(scene)->worldToScreenPoint({world, 0}).xy();
}

Vec2 DrawingScene::middleOf(const std::string& path) const {
    const Vec2 c = part<UiRect>(at(path)).screenBox().center();
    // Widget boxes measure y from the top and pointer events from the bottom: on a screen 960
    // high, 200 becomes 760.
    return {c.x, static_cast<float>(Screen::height()) - c.y};
}

Entity& DrawingScene::at(const std::string& path) const {
    Entity* e = childAt(root, path);
    if (!e) throw std::runtime_error("the scene has no " + path);
    return *e;
}

}  // namespace carom::test
