/*
 * Renders each layer into one shared buffer with a seed of its own, then applies the output level
 * to the whole mix.
 */
#include "engine/audio/effect_definition.h"

namespace carom {

AudioClip renderEffect(const EffectDefinition& effect, std::string name) {
    AudioClip clip;
    clip.name = std::move(name);
    for (std::size_t i = 0; i < effect.layers.size(); ++i)
        renderLayer(effect.layers[i], clip.samples, effect.seed + 7919u * static_cast<std::uint32_t>(i));
    effect.level.apply(clip.samples);
    return clip;
}

}  // namespace carom
