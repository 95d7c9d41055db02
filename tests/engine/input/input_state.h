#pragma once

#include <vector>

#include "engine/input/input.h"

namespace carom {

// What a component can read from Input in one tick, for comparing runs tick by tick.
struct InputState {
    bool down = false, up = false, held = false;
    Vec2 position;
    std::vector<Touch> touches;
    bool left = false, right = false;
    bool operator==(const InputState&) const = default;
};

inline InputState stateOf(const Input& in) {
    return {in.pointerWentDown(), in.pointerWentUp(),    in.pointerHeld(),      in.pointerPosition(),
            in.touches(),         in.keyHeld(Key::Left), in.keyHeld(Key::Right)};
}

}  // namespace carom
