#pragma once

#include <initializer_list>

#include "engine/core/entity.h"

namespace carom {

// Whether the entity carries one of the tags: the handlers' "tagged A or B" tests.
inline bool hasAnyTag(const Entity& e, std::initializer_list<const char*> tags) {
    for (const char* tag : tags)
        if (e.compareTag(tag)) return true;
    return false;
}

}  // namespace carom
