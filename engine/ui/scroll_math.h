#pragma once

namespace carom {

// Moves `current` towards `target` like a critically damped spring that takes about `smoothTime`
// seconds, over `dt` seconds; `velocity` carries the spring's speed from call to call. It never
// overshoots the target.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

// How far content dragged `overStretch` past the edge of a view `viewSize` long really moves:
// less and less the further it is pulled, never more than the view's length.
float rubberDelta(float overStretch, float viewSize);

}  // namespace carom
