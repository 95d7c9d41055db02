#include "engine/audio/audio_system.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"

namespace carom {

void AudioSystem::forget(AudioSource& source) { std::erase(waiting_, &source); }

void AudioSystem::step(float) {
    // Before the mix, so a sound started here is heard in this tick's sound.
    std::erase_if(waiting_, [](AudioSource* source) { return source->startIfMade(); });
    // Nothing has played yet: no device to mix on, and none is opened for nothing.
    if (AudioDevice* device = AudioDevice::ifOpened()) device->renderTick();
}

}  // namespace carom
