#include "engine/audio/audio_system.h"

#include "engine/audio/audio_device.h"

namespace carom {

void AudioSystem::step(float) { AudioDevice::shared().renderTick(); }

}  // namespace carom
