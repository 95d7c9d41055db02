/*
 * Turns a recipe into a shared, immutable clip, trying the cache first and passing any cache
 * trouble back as text in the result.
 */
#include "engine/audio/clip_maker.h"

#include "engine/audio/clip_cache.h"

namespace carom {

MadeClip makeClip(const ClipRecipe& recipe, const std::string& name, const ClipCache* cache) {
    MadeClip made;
    std::string problem;
    if (cache) {
        if (std::optional<AudioClip> kept = cache->read(recipe.key, name, problem)) {
            made.clip = std::make_shared<const AudioClip>(std::move(*kept));
            return made;
        }
        // A read that yields neither a clip nor a problem counts as a plain miss and is not
        // reported.
        if (!problem.empty()) made.damaged = "Audio cache: " + problem + "; made " + name + " again";
    }
    auto clip = std::make_shared<const AudioClip>(renderClip(recipe.definition, name));
    if (cache && !cache->write(recipe.key, *clip, problem))
        made.unwritable = "Audio cache: " + problem + "; sounds are no longer kept";
    made.clip = std::move(clip);
    return made;
}

}  // namespace carom
