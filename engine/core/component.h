#pragma once

#include <cstdint>

#include "engine/core/contact.h"

namespace carom {

class Entity;
class Scene;
class Transform;

// Base of every behaviour. The engine calls the hooks; each says when it runs.
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Entity& entity() const { return *entity_; }
    Scene& scene() const;
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled and on an entity that is active in the scene.
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }
    // Order of creation in the scene; per-frame calls go in this order.
    std::uint64_t serial() const { return serial_; }

    // Once, when the component is created (from a template: after every field of the new tree is
    // set, before instantiation returns). Others may not have run theirs yet.
    virtual void onCreated() {}
    // Whenever the component becomes active and enabled (after onCreated when it starts so).
    virtual void onEnable() {}
    // Whenever it stops being active and enabled, and before onRemoved.
    virtual void onDisable() {}
    // Once, at the first tick's first-frame step while active and enabled.
    virtual void onStart() {}
    // Every tick while active and enabled, after it has started.
    virtual void onUpdate() {}
    // After the physics step, for solid contacts of this entity's colliders or body.
    virtual void onContactBegin(const Contact&) {}
    virtual void onContactEnd(const Contact&) {}
    // After the physics step, when a trigger overlap begins or ends.
    virtual void onOverlapBegin(const Overlap&) {}
    virtual void onOverlapEnd(const Overlap&) {}
    // The application went to the background (true) or came back (false).
    virtual void onApplicationPause(bool /*paused*/) {}
    // At the end of the tick in which the entity was removed; the last call it gets (only after
    // onCreated has run).
    virtual void onRemoved() {}

private:
    friend class Entity;
    friend class Scene;
    Entity* entity_ = nullptr;
    std::uint64_t serial_ = 0;
    bool enabled_ = true;
    bool started_ = false;
    bool awake_ = false;
    bool live_ = false;  // last effective active-and-enabled state told to the hooks
};

}  // namespace carom
