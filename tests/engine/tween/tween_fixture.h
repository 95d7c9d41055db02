#pragma once

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/tween/tween_system.h"

namespace carom::test {

// A scene with its tween system and one entity to animate, stepped tick by tick.
class TweenScene : public ::testing::Test {
protected:
    void ticks(int n) {
        for (int i = 0; i < n; ++i) scene.tick();
    }
    Scene scene;
    TweenSystem& tweens = scene.system<TweenSystem>();
    Entity& box = scene.createEntity("box");
};

}  // namespace carom::test
