#pragma once

#include <cstddef>
#include <string>

#include "engine/core/entity.h"

namespace carom::test {

// The entity at a path of child names ("Weapon/Gun") below `from`, or nullptr.
inline Entity* childAt(Entity* from, const std::string& path) {
    std::size_t begin = 0;
    while (from && begin <= path.size()) {
        std::size_t end = path.find('/', begin);
        if (end == std::string::npos) end = path.size();
        from = from->findChild(path.substr(begin, end - begin));
        begin = end + 1;
    }
    return from;
}

}  // namespace carom::test
