#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/clip_definition.h"

namespace carom {

class ClipCache;

// A definition read and checked on the main thread, with the cache key of its text.
struct ClipRecipe {
    ClipDefinition definition;
    std::string key;
};

// What making a clip gave: the clip, and what the log should say about the cache (the main
// thread writes it; a worker never logs).
struct MadeClip {
    std::shared_ptr<const AudioClip> clip;
    // A damaged cache file that was ignored and written again.
    std::optional<std::string> damaged;
    // The clip could not be kept: the cache had better be given up.
    std::optional<std::string> unwritable;
};

// Makes the clip of `recipe`, named `name`: read back from `cache` when it holds it, else
// synthesised and kept there (no cache: always synthesised). Runs on any thread.
MadeClip makeClip(const ClipRecipe& recipe, const std::string& name, const ClipCache* cache);

}  // namespace carom
