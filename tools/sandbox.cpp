/*
 * Builds one scene template in a fresh world and reports its physics events as text while the
 * world ticks. Layers and the collision matrix are set before the template is built. The observer
 * is attached only once the build has succeeded and is removed before the world is torn down, so
 * the output covers just the requested ticks.
 */
#include "tools/sandbox.h"

#include <ostream>

#include "engine/assets/assets.h"
#include "engine/assets/json_text.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/settings_matrix.h"

namespace carom {
namespace {

const char* kindName(PhysicsEventKind kind) {
    switch (kind) {
        case PhysicsEventKind::ContactBegin:
            return "contact begin";
        case PhysicsEventKind::ContactEnd:
            return "contact end";
        case PhysicsEventKind::OverlapBegin:
            return "overlap begin";
        case PhysicsEventKind::OverlapEnd:
            break;
    }
    // Reached by OverlapEnd, which leaves the switch through its break.
    return "overlap end";
}

std::string nameOf(const PhysicsEventSide& side) {
    // Prefers the body's entity, then the collider's, and uses a placeholder when neither handle
    // resolves.
    const Entity* e = side.body.get() ? side.body.get() : side.collider.get();
    return e ? e->name() : "<gone>";
}

std::string resourcePath(std::string scene) {
    const std::string suffix = ".json";
    // "Scenes/A.json" becomes "Scenes/A"; the strict comparison leaves a bare ".json" as it is, so
    // the path is not cut to nothing.
    if (scene.size() > suffix.size() &&
        scene.compare(scene.size() - suffix.size(), suffix.size(), suffix) == 0)
        scene.resize(scene.size() - suffix.size());
    return scene;
}

}  // namespace

int runSandbox(const std::filesystem::path& root, const ComponentRegistry& registry, const std::string& scene,
               int ticks, std::ostream& out) {
    Assets assets(root, registry);
    const std::string path = resourcePath(scene);
    if (!assets.exists(path)) {
        out << "sandbox: no scene template " << quote(path) << " under " << quote(root.string()) << '\n';
        return 1;
    }
    // Declared after `assets` and so destroyed before it, on the early return as well.
    Scene world;
    assets.settings().applyLayers(world.layers());
    PhysicsWorld& physics = world.system<PhysicsWorld>();
    physics.setCollisionMatrix(collisionMatrixFrom(assets.settings()));
    const Callback<const PhysicsEvent&> print([&](const PhysicsEvent& e) {
        out << "tick " << world.time().tickCount() << ": " << kindName(e.kind) << ' ' << nameOf(e.a) << " -> "
            << nameOf(e.b) << '\n';
    });
    if (!assets.instantiate(world, path)) {
        out << "sandbox: scene template " << quote(path) << " could not be built\n";
        return 1;
    }
    physics.addEventObserver(print);
    for (int i = 0; i < ticks; ++i) world.tick();
    // The ends that tearing the scene down causes are not part of the run.
    physics.removeEventObserver(print);
    out << "ran " << ticks << " ticks\n";
    return 0;
}

}  // namespace carom
