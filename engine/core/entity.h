#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component_type.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace carom {

class Scene;

// A node of the scene: name, tag, layer, active flag, parent and ordered children, a transform
// and components. Entities are made and removed only through their Scene.
class Entity {
public:
    Entity(Scene& scene, std::uint32_t index, std::uint32_t generation, std::string name);
    ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    Scene& scene() const { return scene_; }
    EntityHandle handle() const;
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return active_; }
    // Active in the scene: this entity and every ancestor are active.
    bool activeInHierarchy() const;
    // Deactivating stops the routines of every component that goes inactive (their pending
    // actions never run) and tells those components they are disabled.
    void setActive(bool active);
    // Marked for removal at the end of this tick.
    bool removing() const { return removing_; }

    Entity* parent() const { return parent_; }
    const std::vector<Entity*>& children() const { return children_; }
    Entity* child(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    // Direct child by name, or nullptr.
    Entity* findChild(const std::string& name) const;
    // Moves under `parent` (nullptr: the scene root). keepWorld keeps the world placement,
    // otherwise the local values stay as they are. Refuses to make a cycle.
    void setParent(Entity* parent, bool keepWorld = true);
    bool isDescendantOf(const Entity& other) const;

    // Adds a component and runs its created hook at once.
    template <class T, class... A>
    T& addComponent(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        awake(ref);
        return ref;
    }
    // Adds a component without running any hook; the template loader sets fields first,
    // then calls awake() on each component of the new tree.
    Component& attach(std::unique_ptr<Component> component);
    void awake(Component& component);

    // The first component that is a T (of the class T or one derived from it), in the order added.
    template <class T>
    T* getComponent() const {
        for (std::size_t i = 0; i < components_.size(); ++i)
            if (T* t = componentAs<T>(*components_[i], componentTypes_[i])) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        forEachComponent<T>([&out](T& t) { out.push_back(&t); });
        return out;
    }
    // Calls f(T&) for each component that is a T, in the order added, without making a list.
    template <class T, class F>
    void forEachComponent(F&& f) const {
        for (std::size_t i = 0; i < components_.size(); ++i)
            if (T* t = componentAs<T>(*components_[i], componentTypes_[i])) f(*t);
    }
    // This entity first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        return findInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        if (includeInactive || activeInHierarchy()) collectInChildren(out, includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    // Below an entity that is active in the scene, a child is so when it is active itself.
    template <class T>
    T* findInChildren(bool includeInactive) const {
        if (T* t = getComponent<T>()) return t;
        for (Entity* c : children_)
            if (includeInactive || c->active_)
                if (T* t = c->findInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        forEachComponent<T>([&out](T& t) { out.push_back(&t); });
        for (Entity* c : children_)
            if (includeInactive || c->active_) c->collectInChildren(out, includeInactive);
    }
    void detachFromParent();
    // Tells every component below whether it is still active and enabled.
    void refreshSubtree();

    Scene& scene_;
    std::uint32_t index_;
    std::uint32_t generation_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    bool removing_ = false;
    Entity* parent_ = nullptr;
    std::vector<Entity*> children_;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
    // The number of each component's own class, side by side with components_.
    std::vector<ComponentTypeId> componentTypes_;
};

template <class T>
T* EntityHandle::component() const {
    Entity* e = get();
    return e ? e->getComponent<T>() : nullptr;
}

}  // namespace carom
