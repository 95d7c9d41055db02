#pragma once

namespace carom {

class Scene;

// Whether the primary pointer's press (held, or released this tick) began on a control of the
// interface: such a press belongs to that control, so it neither aims nor fires. The one place
// where the player asks the interface about the pointer.
bool pressOnUi(const Scene& scene);

}  // namespace carom
