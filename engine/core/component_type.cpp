/*
 * Numbers classes from 0 in the order they are first asked about and keeps each number afterwards.
 */
#include "engine/core/component_type.h"

#include <typeindex>
#include <unordered_map>

namespace carom {

ComponentTypeId componentTypeIdOf(const std::type_info& type) {
    static std::unordered_map<std::type_index, ComponentTypeId> ids;
    return ids.try_emplace(type, static_cast<ComponentTypeId>(ids.size())).first->second;
}

}  // namespace carom
