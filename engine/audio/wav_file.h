#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"

namespace carom {

// Writes a clip as a 16-bit PCM wave file (samples clamped to [-1, 1]); false if the file cannot be
// written. Used to listen to the sound set outside the game.
bool writeWav(const AudioClip& clip, const std::filesystem::path& path);

// Reads a 16-bit PCM or 32-bit float wave file, plain or extensible (as OpenAL's wave writer makes
// it). On failure returns nothing and sets `error`.
std::optional<AudioClip> readWav(const std::filesystem::path& path, std::string& error);

}  // namespace carom
