/*
 * Builds the star keys, numbered from one: entry 0 is "lv1" and entry 54 is "lv55".
 */
#include "game/save/star_keys.h"

namespace carom {

StarKeys makeStarKeys() {
    StarKeys keys;
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = "lv" + std::to_string(i + 1);
    return keys;
}

}  // namespace carom
