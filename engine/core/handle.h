#pragma once

#include <cstdint>

namespace carom {

class Entity;
class Scene;

// A safe reference to an entity: an index with a generation. Once the entity is removed
// (at the end of the tick) the handle reads as gone, even if its slot is reused.
class EntityHandle {
public:
    EntityHandle() = default;
    EntityHandle(Scene* scene, std::uint32_t index, std::uint32_t generation)
        : scene_(scene), index_(index), generation_(generation) {}

    Entity* get() const;
    Entity* operator->() const { return get(); }
    // The entity's first component that is a T, or nullptr when the handle is empty, the entity is
    // gone or it carries none. Defined in entity.h, which its callers include.
    template <class T>
    T* component() const;
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const EntityHandle&) const = default;

    std::uint32_t index() const { return index_; }
    std::uint32_t generation() const { return generation_; }

private:
    Scene* scene_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace carom
