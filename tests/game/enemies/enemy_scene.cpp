/*
 * Builds the small level the enemy tests share and the helpers that fill it. SetUp runs before
 * each test and wires the level rules, the projectile holder and the screen flags together; the
 * helpers then hang enemies, a player and strikers under the level root. Shots are counted by
 * watching the projectile holder from tick to tick.
 */
#include "tests/game/enemies/enemy_scene.h"

#include "engine/physics/capsule_collider.h"
#include "engine/physics/settings_matrix.h"
#include "game/flow/level_player.h"
#include "game/flow/main_home_controller.h"
#include "game/flow/main_home_scene.h"
#include "game/player/human_move.h"

namespace carom::test {

void EnemyScene::SetUp() {
    EffectScene::SetUp();
    assets->settings().applyLayers(scene.layers());
    scene.system<PhysicsWorld>().setCollisionMatrix(collisionMatrixFrom(assets->settings()));
    scene.system<PhysicsWorld>().setGravity({0, 0});

    levelRoot = &scene.createEntity("Level");
    level = &levelRoot->addComponent<LevelPlayer>();
    // Tests measure deaths against this total: after one death they expect countEnemy to be 2.
    level->sumEnemy = 3;
    bullets = &scene.createEntity("Bullets", levelRoot);
    level->parentBullet = bullets->handle();

    Entity& flow = scene.createEntity("Flow");
    auto& controller = flow.addComponent<MainHomeController>();
    controller.setEnabled(false);
    controller.levelRoot = levelRoot->handle();
    controller.currentLevelPlayer = level;
    screen = &flow.addComponent<MainHomeScene>();
    screen->setEnabled(false);
}

ParentEnemy& EnemyScene::enemy(Vec2 at, bool right, bool idle) {
    // Rig and idleness are set right after spawning, before the test ticks the scene again.
    auto& e = part<ParentEnemy>(spawn("Prefabs/Enemy", at, levelRoot));
    e.isMove = right;
    e.isIdle = idle;
    return e;
}

HumanMove& EnemyScene::player(Vec2 at) {
    Entity& man = scene.createEntity("Player", levelRoot);
    man.setTag("player");
    man.setLayer(scene.layers().nameToLayer("Player"));
    man.transform().setPosition(at);
    man.addComponent<CapsuleCollider>().setSize({0.6f, 1.7f});
    level->Human = man.handle();
    return man.addComponent<HumanMove>();
}

Entity& EnemyScene::striker(const std::string& tag, Vec2 at, float mass, Vec2 velocity) {
    Entity& e = scene.createEntity(tag, levelRoot);
    e.setTag(tag);
    e.transform().setPosition(at);
    auto& body = e.addComponent<Body>();
    body.setMass(mass);
    body.setGravityScale(0);
    body.setVelocity(velocity);
    e.addComponent<CircleCollider>().setRadius(0.3f);
    return e;
}

// The set of seen bullets lasts for the whole test, so one still flying from an earlier call is
// not counted again. A bullet fired between calls and still in the holder counts in the next one.
int EnemyScene::shotsDuring(int ticks) {
    const std::size_t before = seenShots_.size();
    for (int i = 0; i < ticks; ++i) {
        scene.tick();
        // Index and generation together identify a bullet, so a new one that reuses a freed index
        // still counts.
        for (const Entity* shot : bullets->children())
            seenShots_.insert({shot->handle().index(), shot->handle().generation()});
    }
    return static_cast<int>(seenShots_.size() - before);
}

}  // namespace carom::test
