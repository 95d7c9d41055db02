/*
 * Owns the entities in reusable slots and drives their components tick by tick. A tick runs the
 * input systems, first-frame calls, updates, routines, the systems placed after routines, physics
 * and finally the removals. Destroying an entity marks its subtree and queues it, so pointers used
 * during the tick stay valid until the flush. refreshLive() turns changes of a component's active
 * state into enable and disable hooks, and both the entity code and the removal path go through
 * it.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <sstream>
#include <unordered_set>

#include "engine/core/component.h"

namespace carom {

Entity* EntityHandle::get() const { return scene_ ? scene_->resolve(index_, generation_) : nullptr; }

Scene::Scene() = default;

Scene::~Scene() {
    // Remove everything while the systems still exist, so components can let go of them and
    // singletons clear their instance pointers.
    tearingDown_ = true;
    for (Entity* root : roots()) destroy(*root);
    flushRemovals();
}

Entity& Scene::createEntity(std::string name, Entity* parent) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.entity = std::make_unique<Entity>(*this, index, slot.generation, std::move(name));
    ++liveEntities_;
    Entity& e = *slot.entity;
    // Local values stay as they are, so a new child starts at its parent's placement.
    if (parent) e.setParent(parent, false);
    return e;
}

Entity* Scene::resolve(std::uint32_t index, std::uint32_t generation) const {
    if (index >= slots_.size()) return nullptr;
    const Slot& s = slots_[index];
    // Once a slot has moved on to generation 4, a handle of generation 3 finds nothing, even with
    // a new entity there.
    return s.generation == generation ? s.entity.get() : nullptr;
}

void Scene::destroy(EntityHandle handle) {
    if (Entity* e = handle.get()) destroy(*e);
}

void Scene::destroy(Entity& entity) {
    if (entity.removing_) return;
    std::vector<Entity*> stack{&entity};
    while (!stack.empty()) {
        Entity* e = stack.back();
        stack.pop_back();
        e->removing_ = true;
        for (Entity* c : e->children_) stack.push_back(c);
    }
    // Queues just the top of the subtree; removeTree() gathers the descendants itself.
    removals_.push_back(entity.handle());
}

std::vector<Entity*> Scene::roots() const {
    std::vector<Entity*> out;
    for (const Slot& s : slots_)
        if (s.entity && !s.entity->parent()) out.push_back(s.entity.get());
    std::sort(out.begin(), out.end(), [](Entity* a, Entity* b) { return a->index_ < b->index_; });
    return out;
}

Entity* Scene::find(const std::string& path) const {
    std::stringstream parts(path);
    std::string part;
    Entity* at = nullptr;
    bool first = true;
    // "Table/Ball" looks for a root named Table, then its direct child Ball. An empty path gives
    // no parts and returns nullptr.
    while (std::getline(parts, part, '/')) {
        if (first) {
            first = false;
            for (Entity* r : roots())
                if (r->name() == part && !r->removing()) {
                    at = r;
                    break;
                }
        } else {
            at = at ? at->findChild(part) : nullptr;
        }
        if (!at) return nullptr;
    }
    return at;
}

void Scene::registerComponent(Component& c) {
    c.serial_ = nextSerial_++;
    components_.push_back(&c);
    pendingStart_.push_back(&c);
}

void Scene::refreshLive(Component& c) {
    bool now = c.awake_ && !c.entity_->removing_ && c.isActiveAndEnabled();
    // Hooks run on a change of state alone, so callers may refresh as often as they like.
    if (now == c.live_) return;
    c.live_ = now;
    if (now) {
        c.onEnable();
        return;
    }
    // Disabling just the component leaves its routines running; an inactive or removed entity
    // stops them.
    if (!c.entity_->activeInHierarchy() || c.entity_->removing_) routines_.stopAll(c);
    c.onDisable();
}

void Scene::tick() {
    // Counted first, so a routine started anywhere in this tick is due in the next one.
    ++time_.ticks_;
    const float dt = time_.deltaTime();
    runPhase(TickPhase::Input, dt);
    runFirstFrames();
    runUpdates();
    routines_.advance(dt);
    runPhase(TickPhase::Routines, dt);
    // With a step of zero, as when game time stands still, physics is skipped but updates still
    // run.
    if (dt > 0) runPhase(TickPhase::Physics, dt);
    flushRemovals();
    time_.time_ += dt;
}

void Scene::runFirstFrames() {
    // Index loop: a component created by a first-frame call gets its own in this same step.
    std::vector<Component*> waiting;
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        // A component that is not ready stays queued, so onStart comes in the first tick that
        // finds it active.
        if (!c->awake_ || !c->isActiveAndEnabled() || c->entity_->removing_) {
            waiting.push_back(c);
            continue;
        }
        c->started_ = true;
        c->onStart();
    }
    pendingStart_ = std::move(waiting);
}

void Scene::runUpdates() {
    // Fixed before the loop: components created by an update wait for the next tick.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c->started_ && c->isActiveAndEnabled()) c->onUpdate();
    }
}

void Scene::runPhase(TickPhase phase, float dt) {
    // Index loop: a handler may create the scene's first system of a kind, which grows the list.
    for (std::size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i].first == phase) systems_[i].second->step(dt);
}

void Scene::setApplicationPaused(bool paused) {
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (components_[i]->live_) components_[i]->onApplicationPause(paused);
}

void Scene::flushRemovals() {
    // Removal hooks may remove more entities; keep going until none is left.
    while (!removals_.empty()) {
        // Swapped out because removal hooks may push to removals_ while this batch is being
        // walked.
        std::vector<EntityHandle> batch;
        batch.swap(removals_);
        // An entity queued on its own may have gone with its ancestor earlier in the batch; its
        // handle then gives nullptr.
        for (EntityHandle h : batch)
            if (Entity* e = h.get()) removeTree(*e);
    }
}

void Scene::removeTree(Entity& root) {
    std::vector<Entity*> tree{&root};
    for (std::size_t i = 0; i < tree.size(); ++i)
        for (Entity* c : tree[i]->children_) tree.push_back(c);
    // Also covers children added after destroy() marked the subtree.
    for (Entity* e : tree) e->removing_ = true;
    for (Entity* e : tree)
        for (auto& c : e->components_) {
            // With removing_ set this comes out as not live, so an enabled component gets
            // onDisable before onRemoved.
            refreshLive(*c);
            routines_.stopAll(*c);
            // A component that never got its created hook (a template build that failed) gets none.
            if (c->awake_) c->onRemoved();
        }
    root.detachFromParent();
    std::unordered_set<const Entity*> dying(tree.begin(), tree.end());
    auto dead = [&](Component* c) { return dying.count(c->entity_) != 0; };
    // Must come before the entities are freed, because dead() reads each component's entity_.
    std::erase_if(components_, dead);
    std::erase_if(pendingStart_, dead);
    // Backwards through a list with parents first, so children are freed before their parents.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        std::uint32_t index = (*it)->index_;
        (*it)->children_.clear();
        slots_[index].entity.reset();
        // Makes every handle to the old entity stale before the slot is offered for reuse.
        ++slots_[index].generation;
        freeSlots_.push_back(index);
        --liveEntities_;
    }
}

void Scene::addSystem(std::type_index type, TickPhase phase, std::unique_ptr<SceneSystem> system) {
    // The plain pointer is taken before the move below empties `system`.
    systemIndex_[type] = system.get();
    systems_.emplace_back(phase, std::move(system));
}

}  // namespace carom
