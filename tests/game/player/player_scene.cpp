/*
 * Builds the level around the player template and supplies the helpers that feed it input. SetUp
 * goes from the camera and the ground to the level's rules and only then to the player, whose
 * weapons are looked up below the spawned entity and handed to the level last. The input helpers
 * queue one event and run one tick, so its effects can be read on return.
 */
#include "tests/game/player/player_scene.h"

#include <stdexcept>

#include "engine/core/entity.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "tests/game/player/child_path.h"

namespace carom::test {

void PlayerScene::SetUp() {
    EffectScene::SetUp();
    assets->settings().applyLayers(scene.layers());
    Screen::setSize(540, 960);
    Entity& camera = scene.createEntity("Main Camera");
    camera.setTag("MainCamera");
    camera.transform().setPosition({0, 0, -10});
    camera.addComponent<Camera>();
    block("Ground", "bg", {0, -5}, {12, 1});

    levelRoot = &scene.createEntity("Level_1");
    level = &levelRoot->addComponent<LevelPlayer>();
    bullets = &scene.createEntity("Bullets", levelRoot);
    level->parentBullet = bullets->handle();
    level->sumBullet = 5;
    level->sumBulletBazooka = 2;
    auto& controller = scene.createEntity("Controller").addComponent<MainHomeController>();
    controller.isTest = true;
    controller.levelRoot = levelRoot->handle();
    controller.currentLevelPlayer = level;

    player = &spawn("Prefabs/Player", kStand, levelRoot);
    man = &part<HumanMove>(*player);
    rig = &part<ChangeRotation>(*player);
    level->Human = player->handle();
    level->Gun = at(kWeapon + "/Gun").handle();
    level->Bazooka = at(kWeapon + "/Bazooka").handle();
    level->Grenade = at(kWeapon + "/Grenade").handle();
}

void PlayerScene::pointer(PointerAction action, Vec2 world) {
    // Input events carry screen positions, so the world point goes through the main camera that
    // SetUp created; a scene without one has nothing to convert with.
    const Camera* camera = Camera::main(scene);
    scene.system<Input>().queue(PointerEvent{action, camera->worldToScreenPoint({world, 0}).xy()});
    run(1);
}

void PlayerScene::key(Key k, bool down) {
    scene.system<Input>().queue(KeyEvent{k, down});
    run(1);
}

MainHomeScene& PlayerScene::addScreen() {
    return scene.createEntity("MainHome").addComponent<MainHomeScene>();
}

// Throws on a wrong path and names it, so callers such as worldOf can use the result without a
// null check.
Entity& PlayerScene::at(const std::string& path) const {
    Entity* e = childAt(player, path);
    if (!e) throw std::runtime_error("the player has no " + path);
    return *e;
}

Vec2 PlayerScene::worldOf(const std::string& path) const { return at(path).transform().position().xy(); }

int PlayerScene::projectiles() const { return static_cast<int>(bullets->children().size()); }

}  // namespace carom::test
