/*
 * Builds crates, strikers, bullets and floors on top of EffectScene, and counts explosions by
 * looking through the scene's root entities after each tick.
 */
#include "tests/game/objects/explosives_scene.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "game/player/bullet_human.h"

namespace carom::test {

Entity& ExplosivesScene::crate(const std::string& path, Vec2 at, bool floating) {
    Entity& e = spawn(path, at);
    if (floating) part<Body>(e).setGravityScale(0);
    return e;
}

Entity& ExplosivesScene::striker(const std::string& tag, Vec2 at, float mass, Vec2 velocity) {
    Entity& e = scene.createEntity(tag);
    e.setTag(tag);
    e.transform().setPosition(at);
    auto& body = e.addComponent<Body>();
    body.setMass(mass);
    body.setGravityScale(0);
    body.setVelocity(velocity);
    e.addComponent<BoxCollider>().setSize({0.5f, 0.5f});
    return e;
}

Entity& ExplosivesScene::shoot(Vec2 at, Vec2 direction) {
    Entity& bullet = spawn("Prefabs/BulletHuman", at);
    // Normalised so that the length of direction has no say in the shot.
    part<BulletHuman>(bullet).Shoot(direction.normalized());
    return bullet;
}

Entity& ExplosivesScene::floor(const std::string& tag, float top) {
    // The centre lies half the height below the top: top 0 gives centre -0.5, so the floor spans y
    // from -1 to 0.
    return block("Floor", tag, {0, top - 0.5f}, {8, 1});
}

int ExplosivesScene::blastsDuring(int ticks) {
    // The list of seen blasts outlives the call, so one already counted earlier isn't counted
    // twice. Looking after each tick also catches a blast that ends before the last tick.
    const std::size_t before = seenBlasts_.size();
    for (int i = 0; i < ticks; ++i) {
        run(1);
        for (const Entity* root : scene.roots()) {
            if (root->name() != "effectTNT") continue;
            EntityHandle h = root->handle();
            if (std::find(seenBlasts_.begin(), seenBlasts_.end(), h) == seenBlasts_.end())
                seenBlasts_.push_back(h);
        }
    }
    return static_cast<int>(seenBlasts_.size() - before);
}

}  // namespace carom::test
