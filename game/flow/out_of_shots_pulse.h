#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tween/tween_handle.h"

namespace carom {

// Points at the way out of a level that has no shots left. Once every shot is spent, nothing the
// player fired is still flying and enemies remain, each listed widget that is shown (the empty
// weapons' video badges, the replay button) pulses with the animated buttons' press look, over
// and over, until a refill, a replay or a skip brings shots back or the level is decided. Then
// each widget is put back at exactly the scale it rested at.
class OutOfShotsPulse : public Component {
public:
    std::vector<EntityHandle> widgets;
    // The pulsed size in percent of the rest size, as an animated button's percentScale.
    float percentScale = 110;

    void onStart() override;
    // Starts, keeps or ends each widget's pulse.
    void onUpdate() override;
    // Leaves every widget at rest.
    void onDisable() override;

private:
    struct Pulse {
        EntityHandle widget;
        Vec3 rest;
        TweenHandle tween;
        // The widget's scale is the pulse's, and owed back.
        bool held = false;
    };

    void keep(Pulse& pulse, bool wanted);
    void start(Pulse& pulse, Entity& widget);

    std::vector<Pulse> pulses_;
};

}  // namespace carom
