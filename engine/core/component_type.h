#pragma once

#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"

namespace carom {

// A small number for each class of component, handed out at first use. Entities keep the number
// of each component's own class beside it, so finding components by type compares numbers: a
// failing dynamic_cast walks the class's ancestry comparing type names, and the interface asks
// dozens of entities for a few types every tick.
using ComponentTypeId = std::uint32_t;

// The number of a class, the same whether asked by typeid(T) or by the typeid of a T object.
ComponentTypeId componentTypeIdOf(const std::type_info& type);

template <class T>
ComponentTypeId componentTypeId() {
    static const ComponentTypeId id = componentTypeIdOf(typeid(T));
    return id;
}

// Whether the components of each class are a T (derive from it), worked out with one dynamic_cast
// of a component of that class the first time that class meets T, then remembered.
template <class T>
class ComponentKind {
public:
    static bool includes(ComponentTypeId type, Component& sample) {
        if (type >= known_.size()) known_.resize(type + 1, Answer::Unknown);
        Answer& answer = known_[type];
        if (answer == Answer::Unknown) answer = dynamic_cast<T*>(&sample) ? Answer::Yes : Answer::No;
        return answer == Answer::Yes;
    }

private:
    enum class Answer : unsigned char { Unknown, Yes, No };
    static inline std::vector<Answer> known_;
};

// `component` (whose own class is numbered `type`) as a T, or nullptr. T is a component class, or
// an interface that some components also implement (a press handler).
template <class T>
T* componentAs(Component& component, ComponentTypeId type) {
    if constexpr (std::is_base_of_v<Component, T>) {
        if (type == componentTypeId<T>()) return static_cast<T*>(&component);
        if constexpr (std::is_final_v<T>)
            return nullptr;
        else
            return ComponentKind<T>::includes(type, component) ? static_cast<T*>(&component) : nullptr;
    } else {
        return ComponentKind<T>::includes(type, component) ? dynamic_cast<T*>(&component) : nullptr;
    }
}

}  // namespace carom
