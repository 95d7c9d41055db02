#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_root.h"
#include "engine/assets/refs.h"
#include "engine/audio/audio_clip.h"

namespace carom {

// Every clip of the process, by resource path ("Audio/gunShot" is the definition
// <root>/Audio/gunShot.json), synthesised on first use and kept. It outlives scenes, like the
// audio managers that use it. Main thread only.
class ClipLibrary {
  public:
    static ClipLibrary& shared();

    // The folder definitions are read from (at first the source tree's assets/, as for templates);
    // forgets every clip made so far.
    void setRoot(AssetRoot root);
    const AssetRoot& root() const { return root_; }

    // The clip at `path`, synthesised on first use. A missing or broken definition logs one line
    // naming the file and the faulty field and gives nullptr; asking again gives nullptr quietly.
    std::shared_ptr<const AudioClip> get(const std::string& path);
    std::shared_ptr<const AudioClip> get(const ClipRef& ref) { return get(ref.path); }
    // Puts a clip made in code under `path`, replacing whatever was there (tests and tools).
    void add(const std::string& path, AudioClip clip);

    // Reads and synthesises every definition under "Audio/" of the root afresh, going on past broken
    // ones (the validator's pass). Returns the error lines (also logged); empty when all are sound.
    std::vector<std::string> loadAll();
    // The resource paths of every definition file under "Audio/", sorted.
    std::vector<std::string> definitionPaths() const;

  private:
    ClipLibrary();
    // The clip, or the error line that explains why there is none.
    std::shared_ptr<const AudioClip> load(const std::string& path, std::string& error) const;

    AssetRoot root_;
    std::map<std::string, std::shared_ptr<const AudioClip>> clips_;  // nullptr: failed, already logged
};

}  // namespace carom
