#pragma once

#include <future>

#include "engine/audio/clip_library.h"

namespace carom::test {

// The library as the game sets it up, tunes made on workers, with every worker held back until
// release(): a start on a machine as slow as a test likes. Puts the library back afterwards.
class HeldTunes {
  public:
    HeldTunes() {
        ClipLibrary::shared().makeTunesInBackground(true);
        ClipLibrary::shared().setWorkerHook([gate = gate_.get_future().share()] { gate.wait(); });
    }
    ~HeldTunes() {
        release();
        ClipLibrary::shared().setWorkerHook({});
        ClipLibrary::shared().makeTunesInBackground(false);
    }
    HeldTunes(const HeldTunes&) = delete;
    HeldTunes& operator=(const HeldTunes&) = delete;

    // Lets every worker, held or still to come, make its tune.
    void release() {
        if (released_) return;
        released_ = true;
        gate_.set_value();
    }

  private:
    std::promise<void> gate_;
    bool released_ = false;
};

}  // namespace carom::test
