#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_root.h"
#include "engine/assets/refs.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/clip_maker.h"

namespace carom {

// Every clip of the process, by resource path ("Audio/gunShot" is the definition
// <root>/Audio/gunShot.json), synthesised on first use and kept. It outlives scenes, like the
// audio managers that use it. Main thread only (its workers only make clips; it collects them).
//
// The game turns on two things that tests and tools leave off: a cache of made clips on disk, and
// tunes made on worker threads, so its first frame does not wait for a tune that takes a tenth
// of a second to make. At exit the library waits for the tunes still being made (they are kept).
class ClipLibrary {
  public:
    static ClipLibrary& shared();

    // The folder definitions are read from: the root of the current loader (Assets::current()), so
    // sounds come from wherever the templates do; the source tree's assets/ while none is set.
    static AssetRoot root();

    // The clip at `path`, synthesised on first use from the root as it is now (clips read from an
    // earlier root are forgotten when it changes). A missing or broken definition logs one line
    // naming the file and the faulty field and gives nullptr; asking again gives nullptr quietly.
    // A tune being made on a worker is waited for.
    std::shared_ptr<const AudioClip> get(const std::string& path);
    std::shared_ptr<const AudioClip> get(const ClipRef& ref) { return get(ref.path); }
    // As get, but nothing while the clip is still being made on a worker: in the background mode a
    // tune asked for the first time starts being made there (a broken definition is still reported
    // at once, and gives nullptr).
    std::optional<std::shared_ptr<const AudioClip>> tryGet(const std::string& path);
    std::optional<std::shared_ptr<const AudioClip>> tryGet(const ClipRef& ref) { return tryGet(ref.path); }
    // Puts a clip made in code under `path`, in front of any definition there, whatever the root
    // (tests and tools).
    void add(const std::string& path, AudioClip clip);

    // The resource paths of every definition file under "Audio/" of `root`, sorted.
    static std::vector<std::string> definitionPaths(const AssetRoot& root);
    // Reads and checks every definition under "Audio/" of `root`, going on past broken ones (the
    // validator's pass; making the sound of a checked definition cannot fail): the error line of
    // each broken one, in path order. Logs nothing and keeps no clip.
    static std::vector<std::string> check(const AssetRoot& root);

    // Keeps every clip made from a definition in `folder` and reads it back there on a later run
    // instead of making it again. A folder that cannot be used logs one line and keeps nothing,
    // as does an empty path (the default).
    void useCache(const std::filesystem::path& folder);
    // Whether tryGet leaves tunes to worker threads (the game) or makes them at once (the default,
    // so that tests and tools hear the same thing at the same tick on every run).
    void makeTunesInBackground(bool on) { background_ = on; }
    // Runs on the worker before it makes each tune; tests hold a tune back with it.
    void setWorkerHook(std::function<void()> hook) { workerHook_ = std::move(hook); }

  private:
    ClipLibrary() = default;
    // The definition read and checked, or the error line that explains why there is none.
    static std::optional<ClipRecipe> read(const AssetRoot& root, const std::string& path, std::string& error);
    // Forgets the clips of an earlier root once the current root is another.
    void followRoot();
    // The clip at `path`, made or collected now when `wait`; see tryGet.
    std::optional<std::shared_ptr<const AudioClip>> find(const std::string& path, bool wait);
    // Logs what making the clip said about the cache, and keeps the clip.
    std::shared_ptr<const AudioClip> keep(const std::string& path, MadeClip made);

    // Put in by add(); they come before any definition.
    std::map<std::string, std::shared_ptr<const AudioClip>> made_;
    // Read from the folder loadedFrom_; nullptr: failed, already logged.
    std::map<std::string, std::shared_ptr<const AudioClip>> loaded_;
    std::filesystem::path loadedFrom_;
    std::shared_ptr<const ClipCache> cache_;
    bool background_ = false;
    std::function<void()> workerHook_;
    // Tunes being made on workers; dropping one waits for its worker. Declared last, so the
    // library waits for them before anything they were given goes.
    std::map<std::string, std::future<MadeClip>> making_;
};

}  // namespace carom
