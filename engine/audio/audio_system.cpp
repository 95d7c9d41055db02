#include "engine/audio/audio_system.h"

#include "engine/audio/audio_device.h"

namespace carom {

void AudioSystem::step(float) {
    // Nothing has played yet: no device to mix on, and none is opened for nothing.
    if (AudioDevice* device = AudioDevice::ifOpened()) device->renderTick();
}

}  // namespace carom
