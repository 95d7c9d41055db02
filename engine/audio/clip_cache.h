#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"

namespace carom {

// Clips made on an earlier start, kept as files so that the next start reads them back instead of
// making them again. A file is named by a key of the definition it was made from, holds the
// samples exactly (a clip read back sounds the same to the last bit) and a checksum of them. The
// files live in a folder of their own for each version of the code that makes sounds, so a
// changed instrument is never heard from an old file; the folders of other versions are removed.
// Safe to use from any thread: a file is written under a temporary name and renamed into place.
class ClipCache {
  public:
    // The cache in `folder` (made if needed), or nullptr with `error` saying why it cannot be
    // used (it cannot be made, or nothing can be written in it).
    static std::shared_ptr<const ClipCache> open(const std::filesystem::path& folder, std::string& error);

    // The key of a definition: a digest of it as parsed (spacing and the order of its keys do not
    // matter) and of the file format.
    static std::string keyOf(const nlohmann::json& definition);

    // The folder this version's files are in.
    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path fileOf(const std::string& key) const;

    // The clip kept under `key`, named `name`; nothing when there is none, and nothing with
    // `problem` set when its file is damaged (truncated, garbled, another format).
    std::optional<AudioClip> read(const std::string& key, std::string name, std::string& problem) const;
    // Keeps `clip` under `key`, replacing any file there; false with `problem` set when it cannot.
    bool write(const std::string& key, const AudioClip& clip, std::string& problem) const;

  private:
    explicit ClipCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::filesystem::path folder_;
};

}  // namespace carom
