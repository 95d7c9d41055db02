#pragma once

#include <string>

#include "engine/assets/assets.h"
#include "engine/assets/registry.h"
#include "tests/engine/assets/temp_assets.h"

namespace carom::test {

// A fresh asset folder that is the current loader's root while this lives, as `carom --assets DIR`
// makes it: the clip library reads its sound definitions there. The loader current before comes
// back afterwards.
class SoundRoot {
  public:
    SoundRoot() : assets_(files_.dir(), registry_), previous_(Assets::current()) {
        Assets::setCurrent(&assets_);
    }
    ~SoundRoot() { Assets::setCurrent(previous_); }
    SoundRoot(const SoundRoot&) = delete;
    SoundRoot& operator=(const SoundRoot&) = delete;

    const TempAssets& files() const { return files_; }
    // Writes the definition of a resource path ("Audio/beep" is Audio/beep.json).
    void write(const std::string& path, const std::string& text) const { files_.write(path + ".json", text); }

  private:
    TempAssets files_;
    ComponentRegistry registry_;
    Assets assets_;
    Assets* previous_;
};

}  // namespace carom::test
