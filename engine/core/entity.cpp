/*
 * Keeps parent and child links in step and reports changes that may switch components on or off to
 * the scene. Activating, deactivating or moving an entity ends in a walk of its subtree, where the
 * scene settles each component's live state. An attached component is registered but stays dormant
 * until awake() has been called on it.
 */
#include "engine/core/entity.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/scene.h"

namespace carom {

Entity::Entity(Scene& scene, std::uint32_t index, std::uint32_t generation, std::string name)
    : scene_(scene), index_(index), generation_(generation), name_(std::move(name)) {}

Entity::~Entity() = default;

EntityHandle Entity::handle() const { return {&scene_, index_, generation_}; }

bool Entity::activeInHierarchy() const {
    for (const Entity* e = this; e; e = e->parent_)
        if (!e->active_) return false;
    return true;
}

void Entity::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    refreshSubtree();
}

Entity* Entity::findChild(const std::string& name) const {
    for (Entity* c : children_)
        if (c->name_ == name && !c->removing_) return c;
    return nullptr;
}

bool Entity::isDescendantOf(const Entity& other) const {
    for (const Entity* e = parent_; e; e = e->parent_)
        if (e == &other) return true;
    return false;
}

void Entity::detachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // Keeps the order of the remaining siblings, which name and component searches follow.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Entity::setParent(Entity* parent, bool keepWorld) {
    if (parent == parent_ || parent == this || (parent && parent->isDescendantOf(*this))) return;
    // Read while the old parent is still linked, as the world placement depends on it.
    Vec3 pos = transform_.position();
    float rot = transform_.rotation();
    Vec3 scale = transform_.lossyScale();
    detachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        Vec3 ps = parent_ ? parent_->transform_.lossyScale() : Vec3{1, 1, 1};
        // World scale 6 under a parent of scale 2 becomes local 3; under a zero scale it stays 6.
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
        transform_.setLocalScale({safeDiv(scale.x, ps.x), safeDiv(scale.y, ps.y), safeDiv(scale.z, ps.z)});
        transform_.setRotation(rot);
        transform_.setPosition(pos);
    }
    // The new ancestors may differ in their active flags.
    refreshSubtree();
}

void Entity::refreshSubtree() {
    std::vector<Entity*> stack{this};
    while (!stack.empty()) {
        Entity* e = stack.back();
        stack.pop_back();
        for (auto& c : e->components_) scene_.refreshLive(*c);
        for (Entity* child : e->children_) stack.push_back(child);
    }
}

Component& Entity::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.entity_ = this;
    // Pushed together with the component, so one index serves both lists.
    componentTypes_.push_back(componentTypeIdOf(typeid(c)));
    components_.push_back(std::move(component));
    scene_.registerComponent(c);
    return c;
}

void Entity::awake(Component& component) {
    if (component.awake_) return;
    // Set before the hook, so a repeated call from inside it returns at once.
    component.awake_ = true;
    component.onCreated();
    scene_.refreshLive(component);
}

}  // namespace carom
