#pragma once

#include <filesystem>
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

    // The folder definitions are read from: the root of the current loader (Assets::current()), so
    // sounds come from wherever the templates do; the source tree's assets/ while none is set.
    static AssetRoot root();

    // The clip at `path`, synthesised on first use from the root as it is now (clips read from an
    // earlier root are forgotten when it changes). A missing or broken definition logs one line
    // naming the file and the faulty field and gives nullptr; asking again gives nullptr quietly.
    std::shared_ptr<const AudioClip> get(const std::string& path);
    std::shared_ptr<const AudioClip> get(const ClipRef& ref) { return get(ref.path); }
    // Puts a clip made in code under `path`, in front of any definition there, whatever the root
    // (tests and tools).
    void add(const std::string& path, AudioClip clip);

    // The resource paths of every definition file under "Audio/" of `root`, sorted.
    static std::vector<std::string> definitionPaths(const AssetRoot& root);
    // Reads and synthesises every definition under "Audio/" of `root`, going on past broken ones
    // (the validator's pass): the error line of each broken one, in path order. Logs nothing and
    // keeps no clip.
    static std::vector<std::string> check(const AssetRoot& root);

  private:
    ClipLibrary() = default;
    // The clip, or the error line that explains why there is none.
    static std::shared_ptr<const AudioClip> load(const AssetRoot& root, const std::string& path,
                                                 std::string& error);

    // Put in by add(); they come before any definition.
    std::map<std::string, std::shared_ptr<const AudioClip>> made_;
    // Read from the folder loadedFrom_; nullptr: failed, already logged.
    std::map<std::string, std::shared_ptr<const AudioClip>> loaded_;
    std::filesystem::path loadedFrom_;
};

}  // namespace carom
