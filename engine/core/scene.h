#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/entity.h"
#include "engine/core/layers.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace carom {

class Component;
class Scene;

// Where an engine system runs in the tick.
enum class TickPhase { Input, Routines, Physics };

// An engine subsystem that lives with the scene (input, tweens, physics...). A system type T
// declares `static constexpr TickPhase kPhase` and a constructor taking Scene&.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    // Runs once per tick in the system's phase, with the tick's scaled duration.
    virtual void step(float dt) = 0;
};

// The world of entities and the fixed tick that drives them.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Entity& createEntity(std::string name, Entity* parent = nullptr);
    // Marks the entity and its children for removal at the end of the tick.
    void destroy(Entity& entity);
    void destroy(EntityHandle handle);
    Entity* resolve(std::uint32_t index, std::uint32_t generation) const;

    // Top-level entities in creation order.
    std::vector<Entity*> roots() const;
    // An entity by name, or by a path of names ("Canvas/Top/Caption") from the top level.
    Entity* find(const std::string& path) const;
    std::size_t entityCount() const { return liveEntities_; }

    // One fixed tick: input, first frames, per-frame calls, routines and tweens, physics, removals.
    void tick();
    // Tells every live component that the application was paused or resumed.
    void setApplicationPaused(bool paused);

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    RoutineScheduler& routines() { return routines_; }
    Random& random() { return random_; }
    LayerTable& layers() { return layers_; }
    const LayerTable& layers() const { return layers_; }

    // The scene's single system of type T, created on first use.
    template <class T>
    T& system() {
        auto it = systemIndex_.find(typeid(T));
        if (it != systemIndex_.end()) return static_cast<T&>(*it->second);
        auto owned = std::make_unique<T>(*this);
        T& ref = *owned;
        addSystem(typeid(T), T::kPhase, std::move(owned));
        return ref;
    }
    template <class T>
    T* findSystem() const {
        auto it = systemIndex_.find(typeid(T));
        return it == systemIndex_.end() ? nullptr : static_cast<T*>(it->second);
    }

private:
    friend class Entity;
    friend class Component;
    struct Slot {
        std::unique_ptr<Entity> entity;
        std::uint32_t generation = 1;
    };
    void registerComponent(Component& c);
    void refreshLive(Component& c);
    void runFirstFrames();
    void runUpdates();
    void runPhase(TickPhase phase, float dt);
    void flushRemovals();
    void removeTree(Entity& root);
    void addSystem(std::type_index type, TickPhase phase, std::unique_ptr<SceneSystem> system);

    Time time_;
    RoutineScheduler routines_{time_};
    Random random_;
    LayerTable layers_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::size_t liveEntities_ = 0;
    std::vector<Component*> components_;
    std::vector<Component*> pendingStart_;
    std::vector<EntityHandle> removals_;
    std::uint64_t nextSerial_ = 1;
    std::vector<std::pair<TickPhase, std::unique_ptr<SceneSystem>>> systems_;
    std::unordered_map<std::type_index, SceneSystem*> systemIndex_;
    bool tearingDown_ = false;
};

}  // namespace carom
